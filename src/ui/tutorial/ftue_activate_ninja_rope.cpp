/*
 * Leads the player through the rope button and then the stick, with _step holding the progress. A
 * room start runs the current stage, which places finger and text and then listens for the input
 * that moves it on. After the last stage, or once the room is complete, the parent object is
 * hidden.
 */
#include "ui/tutorial/ftue_activate_ninja_rope.h"

#include "contracts/messages.h"
#include "ui/hud/ninja_rope_button.h"

namespace Halvik::Vexlings {

void FTUEActivateNinjaRope::Inject(Container& services) {
    _button = services.Get<NinjaRopeButton>();
    _joystick = services.Get<TouchJoystick>();
    _messageBroker = services.Get<MessageBroker>();
}

void FTUEActivateNinjaRope::OnFirstFrame() {
    _finger->Object().SetActive(false);
    _messageBroker->Subscribe<OnRoomStart>(*this, [this] { RunStage(); });
    _messageBroker->Subscribe<OnRoomComplete>(*this, [this] { Hide(); });
}

void FTUEActivateNinjaRope::GoToNextStep() {
    ++_step;
    RunStage();
}

// A _step past Done matches no case and changes nothing.
void FTUEActivateNinjaRope::RunStage() {
    switch (_step) {
    case PressButton:
        Explain(_button->Position());
        _button->SetCallback(*this, [this] { GoToNextStep(); });
        break;
    case MoveStick:
        Explain(_joystick->Knob().Position());
        _joystick->Moved.SubscribeOnce(*this, [this](Vector2) { GoToNextStep(); });
        break;
    case Done: Hide(); break;
    }
}

void FTUEActivateNinjaRope::Explain(Vector3 position) const {
    _finger->Object().SetActive(true);
    _finger->SetPosition(position);
    _tutorialText->Object().SetActive(true);
    // Only the first two stages get here; at() would throw from index 2 on.
    _tutorialText->SetText(_tutorialTexts.at(_step));
}

} // namespace Halvik::Vexlings

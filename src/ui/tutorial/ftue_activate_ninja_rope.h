#pragma once

#include "engine/reactive/message_broker.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_joystick.h"
#include "ui/tutorial/ftue_finger.h"

#include <array>

namespace Halvik::Vexlings {

class NinjaRopeButton;

/// Teaches the rope button, without a controller: from the start of the room it points at the button, then at the
/// stick, and then hides its parent. The scene must bind a rope button.
class FTUEActivateNinjaRope : public Component {
public:
    /// One text for the button and one for the stick.
    FTUEActivateNinjaRope(Ref<FTUEFinger> finger, Ref<Label> tutorialText, std::array<std::string, 2> tutorialTexts)
        : _finger(std::move(finger)), _tutorialText(std::move(tutorialText)), _tutorialTexts(std::move(tutorialTexts)) {
    }

    void Inject(Container& services) override;
    void OnFirstFrame() override;

    void GoToNextStep();

private:
    enum Stage { PressButton, MoveStick, Done };

    void RunStage();
    void Explain(Vector3 position) const;
    void Hide() const { Object().Parent()->SetActive(false); }

    Ref<FTUEFinger> _finger;
    Ref<Label> _tutorialText;
    std::array<std::string, 2> _tutorialTexts;
    Ref<NinjaRopeButton> _button;
    Ref<TouchJoystick> _joystick;
    Ref<MessageBroker> _messageBroker;
    /// A Stage, or beyond the last.
    int _step = PressButton;
};

} // namespace Halvik::Vexlings

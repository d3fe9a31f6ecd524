/*
 * Gives the player the stick and the cards bit by bit and reports each step as done through
 * OnComplete. The switch steps set the stick, clear the card row and finish in one go. The others
 * wait for the player, either to move the stick and let it go or to press one particular card.
 * Injection must come first, since creation and activation use the services.
 */
#include "ui/tutorial/control_steps.h"

#include "match/data/weapon_data.h"
#include "ui/hud/gameplay_ui_controller.h"
#include "ui/hud/skill_button_bar.h"

namespace Halvik::Vexlings {
namespace {

/// Long enough for the row to have made room for a card that was hidden.
constexpr int FramesForLayout = 5;

} // namespace

void FTUEControlSwitch::Inject(Container& services) {
    _ui = services.Get<GameplayUIController>();
    _joystick = services.Get<TouchJoystick>();
}

void FTUEControlSwitch::Activate() {
    _joystick->Object().SetActive(_showJoystick);
    _ui->SkillButtonBarBar()->ShowButtons(false);
    OnComplete();
}

void FTUEMoveJoystick::Activate() {
    _joystick->Object().SetActive(true);
    _finger->SetPosition(_joystick->Position());
    _joystick->Moved.SubscribeOnce(*this, [this](Vector2) { AwaitRelease(); });
}

void FTUEMoveJoystick::AwaitRelease() {
    // Moved can fire while the stick is still held, so this polls until the first frame on which
    // it is not.
    _waitingForJoystickStopMove = EveryFrame([this] {
        if (_joystick->IsHeld())
            return;
        _waitingForJoystickStopMove.Cancel();
        OnComplete();
    });
}

void FTUEActivateAbility::Inject(Container& services) {
    _ui = services.Get<GameplayUIController>();
}

void FTUEActivateAbility::OnCreate() {
    _skillButtonBar = _ui->SkillButtonBarBar();
    _finger->Object().SetActive(false);
}

void FTUEActivateAbility::Activate() {
    _skillButtonBar->ShowButton(*_wantedAbility);
    _waitForPress = _skillButtonBar->ModeChange.Subscribe(*this, [this](const std::string& id) {
        if (id != _wantedAbility->Id)
            return;
        // Cancelled before reporting, so another press of the card cannot report the step again.
        _waitForPress.Cancel();
        OnComplete();
    });
    // The press is already being listened for, so the step may finish before the finger appears.
    AfterFrames(FramesForLayout, [this] { PointAtCard(); });
}

void FTUEActivateAbility::PointAtCard() const {
    // A quick player has used the card up already, or ended the turn.
    if (!_skillButtonBar->HasButton(*_wantedAbility))
        return;
    _finger->Object().SetActive(true);
    _finger->SetPosition(_skillButtonBar->GetButtonPosition(*_wantedAbility));
}

} // namespace Halvik::Vexlings

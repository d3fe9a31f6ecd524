/*
 * Gives characters control for a turn and takes it away afterwards. Losing control only sets a
 * flag; the physics step then freezes the body once it is slow and grounded, and Release undoes
 * both. A player hides its turn marker on aiming or losing control, a bot after a fixed time.
 */
#include "match/flow/control_switchers.h"

#include "ai/auto_character.h"
#include "combat/aiming/joystick_control.h"
#include "combat/character/ground_check.h"
#include "combat/spells/spell_selector.h"
#include "contracts/messages.h"
#include "match/flow/match_control.h"

namespace Halvik::Vexlings {
namespace {

constexpr float RestingSpeed = 0.1f;
constexpr Seconds BotIndicatorTime = 3s;

} // namespace

void ControlSwitcher::OnCreate() {
    _rbody2D = GetComponent<Rigidbody2D>();
    _groundCheck = GetComponent<GroundCheck>();
}

void ControlSwitcher::OnPhysicsStep() {
    if (!_stayOnPlace)
        return;
    // Checked at each step, so a body still flying stays dynamic until it has landed and slowed
    // below 0.1.
    const bool resting = _rbody2D->Speed() < RestingSpeed && _groundCheck->IsGrounded();
    _rbody2D->SetType(resting ? BodyType::Static : BodyType::Dynamic);
}

void ControlSwitcher::Release() {
    // Clearing the flag matters as much as the type: with it set, the next physics step could make
    // the body static again.
    _stayOnPlace = false;
    _rbody2D->SetType(BodyType::Dynamic);
}

void PlayerControlSwitcher::OnFirstFrame() {
    _messageBroker->Subscribe<OnStartAim>(*this, [this] { HideTurnIndicator(); });
}

void PlayerControlSwitcher::GainControl(const Callback& /*callback*/) {
    Release();
    _joystick->JoystickCallback(true);
    _spellSelector->ControlsEnabled(true, false);
}

void PlayerControlSwitcher::LoseControl() {
    StayOnPlace();
    _joystick->JoystickCallback(false);
    _spellSelector->ControlsEnabled(false, false);
    HideTurnIndicator();
}

void BotControlSwitcher::Inject(Container& services) {
    _match = services.Get<MatchControl>();
}

void BotControlSwitcher::GainControl(const Callback& /*callback*/) {
    After(BotIndicatorTime, [this] { HideTurnIndicator(); });
    Release();
    _bot->StartTurn(_match->GetAllPlayers());
    _spellSelector->ControlsEnabled(true, true);
}

void BotControlSwitcher::LoseControl() {
    StayOnPlace();
    _bot->EndTurn();
}

} // namespace Halvik::Vexlings

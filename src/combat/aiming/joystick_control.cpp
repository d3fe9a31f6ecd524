/*
 * Turns the touch stick into walking or, while the invoker has a spell, into aiming and casting.
 * Stick moves pass through OnAimChanged to WeaponAim, which starts and updates the preview;
 * OnLateUpdate notices the release and casts along the last direction. _firstFrame links the two:
 * it is cleared when an aim begins and set again when it ends, so each aim casts at most once.
 */
#include "combat/aiming/joystick_control.h"

#include "combat/aiming/trajectory.h"
#include "combat/character/player_animations.h"
#include "combat/character/player_movement.h"
#include "combat/spells/spell_invoker.h"
#include "combat/spells/teleporter.h"
#include "contracts/game.h"
#include "contracts/messages.h"

#include <utility>

namespace Halvik::Vexlings {
namespace {

/// In stick lengths per second.
constexpr float AimSpeed = 50;

} // namespace

void JoystickControl::Inject(Container& services) {
    _messageBroker = services.Get<MessageBroker>();
    _joystick = services.Get<TouchJoystick>();
}

void JoystickControl::OnFirstFrame() {
    _invoker = GetComponent<SpellInvoker>();
    _teleporter = GetComponent<Teleporter>();
    _animations = GetComponent<PlayerAnimations>();
    _movement = GetComponent<PlayerMovement>();
}

void JoystickControl::OnLateUpdate() {
    // The exchange comes before the check for a spell, so a release ends the aim even if the spell
    // is gone by then.
    if (!_joystick->IsHeld() && !std::exchange(_firstFrame, true) && _invoker->HasSpell())
        OnTouchEnd();
}

// Governs only the stick's moves and the preview. The check for a release in OnLateUpdate runs
// either way.
void JoystickControl::JoystickCallback(bool enabled) {
    if (enabled) {
        _stickMoves = _joystick->Moved.Subscribe(*this, [this](Vector2 stick) { OnAimChanged(stick); });
    } else {
        _stickMoves.Cancel();
        _trajectory->ShowTrajectory(false);
    }
}

void JoystickControl::OnAimChanged(Vector2 newDir) {
    if (_teleporter->Teleporting())
        return;
    if (_invoker->HasSpell() && !_joystick->IsRunning()) {
        // Falling tiles take the stick from under the finger, which is no wish to cast.
        _firstFrame = true;
        _trajectory->ShowTrajectory(false);
        _animations->SetAimAnimation(_dir, false);
    } else if (_invoker->HasSpell()) {
        WeaponAim(newDir);
    } else {
        _movement->SetDirection(newDir);
        _trajectory->ShowTrajectory(false);
    }
}

void JoystickControl::WeaponAim(Vector2 newDir) {
    // The zero that a lifted stick reports must not pull the aim off its mark.
    const Vector2 dir = newDir == Vector2::Zero ? _dir : MoveTowards(_dir, newDir, AimSpeed * Time::Delta());
    // Returns before _firstFrame is touched, so a stick held while shooting is disabled still gets
    // a proper start afterwards.
    if ((dir == Vector2::Zero && _dir == Vector2::Zero) || Game::ShootingDisabled())
        return;
    if (std::exchange(_firstFrame, false))
        OnTouchStart(dir);
    if (_joystick->IsHeld())
        OnTouchMoved(dir);
}

void JoystickControl::OnTouchStart(Vector2 dir) {
    if (BlockShooting)
        return;
    _messageBroker->Publish(OnStartAim{});
    _trajectory->ShowTrajectory(true);
    _trajectory->CanShoot(true);
    // The range is read once per aim, and every later preview of that aim is scaled by it.
    _force = _invoker->GetCurrentSpellRange();
    AimAlong(dir, true);
}

void JoystickControl::OnTouchMoved(Vector2 dir) {
    if (BlockShooting)
        return;
    // Pulling the stick back into the dead zone marks the shot as cancelled, and pushing it out
    // again restores it.
    if (dir.Length() < DeadZone)
        _trajectory->Cancelling();
    else
        _trajectory->CanShoot(true);
    AimAlong(dir, true);
}

void JoystickControl::OnTouchEnd() {
    if (BlockShooting)
        return;
    _movement->SetDirection(Vector2::Zero);
    _trajectory->ShowTrajectory(false);
    // Released inside the dead zone: the preview is already hidden, and the spell stays uncast.
    if (_dir.Length() < DeadZone)
        return;
    // Once the room is decided, a release only puts the aim pose back.
    if (Game::RoomState() == RoomState::Completed || Game::RoomState() == RoomState::Failed) {
        _animations->ResetAim();
        return;
    }

    AimAlong(_dir, false);
    // Smoothing can round a full deflection to just above 1, which a bullet would take for a velocity.
    constexpr float JustBelowFull = 1 - 1e-6f;
    _invoker->LaunchSpell(_barrel->Position().XY(), ClampLength(_dir, JustBelowFull));
}

// Pose, preview and _dir change together here, so the cast follows what was last shown. A
// deflection of 0.5 with range 8 gives the preview a vector of length 4.
void JoystickControl::AimAlong(Vector2 dir, bool aiming) {
    _animations->SetAimAnimation(dir, aiming);
    _trajectory->UpdateDots(_barrel->Position().XY(), dir * _force, ShotGravityScale);
    _dir = dir;
}

} // namespace Halvik::Vexlings

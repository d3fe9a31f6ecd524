/*
 * Turns a pointer drag into an aimed shot. PerformInputAction, called every frame, sorts the
 * pointer's state into begin, active and end. While active, the drag sets the direction, the gun
 * turns to it and a flight path is computed; a path of more than one point arms the shot. Letting
 * go fires after a short delay if the shot is armed and the drag long enough.
 */
#include "combat/shooters/shooter.h"

#include "combat/shooters/ballistics.h"
#include "combat/shooters/dot_line_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_handler.h"

#include <utility>

namespace Halvik::Vexlings {
namespace {

constexpr Seconds HoldTime = 0.01s;
constexpr Seconds ShotDelay = 0.065s;
/// In screen units.
constexpr float CancelDistance = 75;
constexpr float RestingSpeed = 0.1f;
constexpr int DotsForAccuracy = 8;

// Where the path and the shot begin: along the aim, and for the path also as a multiple of the way to the barrel.
constexpr float PathReach = 1.25f;
constexpr float PathLift = 1.5f;
constexpr float MuzzleReach = 1.15f;
constexpr float LongestFlightSeconds = 5;

} // namespace

void Shooter::OnCreate() {
    _line = GetComponentInChildren<DotLineRenderer>();
    _muzzleFlash = GetComponentInChildren<ParticleSystem>();
}

void Shooter::OnFirstFrame() {
    _startPos = Object().LocalPosition();
    _prb = Object().GetComponentInParent<Rigidbody2D>();
}

void Shooter::OnUpdate() {
    if (!_isEnabled)
        return;
    if (_prb && _prb->Speed() > RestingSpeed)
        DisableTrajectory();
    else
        Object().SetLocalPosition(_startPos);
}

void Shooter::PerformInputAction() {
    const Input& input = Input::Get();
    if (input.PointerPressed()) {
        _timeEnd = Time::Now() + HoldTime;
    } else if (input.PointerHeld()) {
        // A press over the overlay does not begin an aim, but this is tried again in each held
        // frame, so sliding off the overlay begins one. The first active step follows in the same
        // frame.
        if (!_aimBegun && Time::Now() > _timeEnd)
            OnInputBegin();
        if (_aimBegun)
            OnInputActive();
    } else if (input.PointerReleased() && _aimBegun) {
        OnInputEnd();
    } else {
        DisableTrajectory();
    }
}

void Shooter::OnInputBegin() {
    _aimBegun = !IsPointerOverOverlay();
    if (_aimBegun)
        CalculateAimPosition(true);
}

void Shooter::OnInputActive() {
    CalculateAimPosition(false);
    // The gun must turn before the path is computed, because ToBarrel reads its up axis.
    SetDir(_dir);
    if (const int pathLength = CalculatePathLength(); pathLength > 1)
        UpdateBallisticsPath(pathLength);
}

void Shooter::OnInputEnd() {
    _aimBegun = false;
    // The exchange stands first so that the armed state is cleared even when the drag is too
    // short. The shot reads the direction when the delay is over, not at release.
    if (std::exchange(_aiming, false) && Drag().Length() >= CancelDistance)
        After(ShotDelay, [this] { ShootProjectile(); });
}

void Shooter::CalculateAimPosition(bool /*beginTouch*/) {
    const Vector2 drag = Drag();
    // A drag of zero has no direction, so the last one is kept.
    if (drag != Vector2::Zero)
        _dir = drag.Normalized();

    const Color cancelling = _setup.CancelShotMethod == CancelShotMethod::Line ? Color::Red : Color::White.WithAlpha(0);
    _line->SetDotColor(drag.Length() >= CancelDistance ? Color::White : cancelling);
}

int Shooter::CalculatePathLength() {
    const Rigidbody2D& projectile = _setup.Projectile.Prototype();
    // An impulse divided by the mass is the launch speed: 6 on a mass of 2 gives 3. Gravity is
    // scaled as for the projectile's body, and the step is that of the physics.
    return Ballistics::GetBallisticPath(_ballistics, Position() + _dir * PathReach + ToBarrel() * PathLift, _dir,
                                        _strength / projectile.Mass(), Physics2D::Gravity() * projectile.GravityScale(),
                                        Time::FixedStep(), LongestFlightSeconds);
}

void Shooter::ShootProjectile() {
    // Relies on the gun having been turned to the current direction, as in the path.
    const Vector3 muzzle = Position() + _dir * MuzzleReach + ToBarrel() + _setup.Offset;
    Rigidbody2D& shot = _setup.Projectile.Instantiate({.Position = muzzle});
    if (_muzzleFlash) {
        _muzzleFlash->Object().SetPosition(muzzle);
        _muzzleFlash->Object().SetAngle(Heading(_dir.XY()));
        _muzzleFlash->Play();
    }
    shot.AddImpulse(_dir.XY() * _strength);
}

void Shooter::SetDir(Vector3 direction) {
    // Aims of (1, 0) and (-1, 0) both turn the up axis to (-1, 0); ToBarrel flips its sign for the
    // right.
    Object().SetAngle(SignedAngle(Vector2::Up, direction.x > 0 ? -direction.XY() : direction.XY()));
}

void Shooter::SetTrajectory(int maxDots, Color crossHairColor) {
    _line->SetCrossHairColor(crossHairColor);
    // A request for 20 dots lets the line use 28 points.
    _line->SetMaxDots(maxDots + DotsForAccuracy);
}

void Shooter::Disable() {
    _isEnabled = false;
    DisableTrajectory();
}

void Shooter::EnableTrajectory() {
    _line->SetEnabled(true);
}

void Shooter::DisableTrajectory() {
    _line->SetEnabled(false);
}

Vector2 Shooter::Drag() const {
    // Measured from the holder's body if there is one, since the gun itself sits off its centre;
    // otherwise from the gun.
    return Input::Get().PointerPosition() - Camera::Main()->WorldToScreen(_prb ? _prb->Position() : Position());
}

Vector3 Shooter::ToBarrel() const {
    return Object().Up() * (_dir.x > 0 ? -MODEL_LENGTH : MODEL_LENGTH);
}

} // namespace Halvik::Vexlings

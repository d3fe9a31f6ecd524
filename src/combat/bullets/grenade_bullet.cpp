/*
 * Counts collisions and slow physics steps until either arms the grenade, then lets a fuse
 * detonate it.
 */
#include "combat/bullets/grenade_bullet.h"

#include <utility>

namespace Halvik::Vexlings {
namespace {

constexpr int BounceCount = 3;
constexpr float RestingSpeed = 0.1f;
/// More than the top of a throw lasts.
constexpr int StepsUntilArmed = 10;

} // namespace

void GrenadeBullet::OnEnable() {
    _stepsAtRest = 0;
    if (std::exchange(_readyToExplode, false))
        _count = 0;
}

void GrenadeBullet::OnPhysicsStep() {
    // One faster step restarts the count, so the brief slowness at the top of a throw does not arm
    // it.
    _stepsAtRest = Body().Speed() < RestingSpeed ? _stepsAtRest + 1 : 0;
    if (!_readyToExplode && _stepsAtRest >= StepsUntilArmed)
        Arm();
}

void GrenadeBullet::OnCollisionEnter(const Collision2D& /*collision*/) {
    // The armed flag keeps later bounces from restarting the fuse.
    if (!_readyToExplode && ++_count >= BounceCount)
        Arm();
}

void GrenadeBullet::Arm() {
    _readyToExplode = true;
    // Held as a subscription so that OnDisable can cancel it before it fires.
    _fuse = After(_delay, [this] { OnHit(); });
}

void GrenadeBullet::LaunchBullet(Vector2 position, Vector2 direction, FlightEnded enableShooting) {
    Throw(position, LaunchVelocity(direction), std::move(enableShooting));
}

} // namespace Halvik::Vexlings

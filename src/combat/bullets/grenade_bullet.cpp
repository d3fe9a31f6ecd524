#include "combat/bullets/grenade_bullet.h"

#include "contracts/layers.h"
#include "engine/physics/physics_2d.h"

#include <utility>

namespace Halvik::Vexlings {
namespace {

constexpr int BounceCount = 3;
constexpr float BuriedRadius = 0.05f;

} // namespace

void GrenadeBullet::OnEnable() {
    if (std::exchange(_readyToExplode, false))
        _count = 0;
}

void GrenadeBullet::OnCollisionEnter(const Collision2D& /*collision*/) {
    if (!_readyToExplode && ++_count >= BounceCount)
        Arm();
}

void GrenadeBullet::Arm() {
    _readyToExplode = true;
    _fuse = After(_delay, [this] { OnHit(); });
}

void GrenadeBullet::LaunchBullet(Vector2 position, Vector2 direction, FlightEnded enableShooting) {
    Throw(position, LaunchVelocity(direction), std::move(enableShooting));
    if (Physics2D::CircleCast(position, BuriedRadius, Vector2::Zero, 0, Layers::Ground))
        Arm();
}

} // namespace Halvik::Vexlings

#include "combat/bullets/grenade_bullet.h"

#include <utility>

namespace Halvik::Vexlings {
namespace {

constexpr int BounceCount = 3;

} // namespace

void GrenadeBullet::OnEnable() {
    if (std::exchange(_readyToExplode, false))
        _count = 0;
}

void GrenadeBullet::OnCollisionEnter(const Collision2D& /*collision*/) {
    if (_readyToExplode || ++_count < BounceCount)
        return;
    _readyToExplode = true;
    _fuse = After(_delay, [this] { OnHit(); });
}

void GrenadeBullet::LaunchBullet(Vector2 position, Vector2 direction, FlightEnded enableShooting) {
    Throw(position, LaunchVelocity(direction), std::move(enableShooting));
}

} // namespace Halvik::Vexlings

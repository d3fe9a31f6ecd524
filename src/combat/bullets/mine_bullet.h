#pragma once

#include "combat/bullets/bullet.h"

namespace Halvik::Vexlings {

/// Lies where it lands until a character touches it, its caster included.
class MineBullet : public Bullet {
public:
    void OnUpdate() override {}
    void OnTriggerEnter(Collider2D& other) override;

    void LaunchBullet(Vector2 position, Vector2 direction, FlightEnded enableShooting) override;
    void OnHit() { Detonate(); }
};

} // namespace Halvik::Vexlings

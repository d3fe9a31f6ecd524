#pragma once

#include "combat/bullets/bullet.h"

namespace Halvik::Vexlings {

/// Bounces, is armed by its third collision or by coming to rest before that, and goes off a while later.
class GrenadeBullet : public Bullet {
public:
    explicit GrenadeBullet(Seconds delay = 2s) : _delay(delay) {}

    void OnEnable() override;
    void OnDisable() override { _fuse.Cancel(); }
    void OnPhysicsStep() override;
    void OnUpdate() override {}
    void OnTriggerEnter(Collider2D& /*other*/) override {}
    void OnCollisionEnter(const Collision2D& collision) override;

    void LaunchBullet(Vector2 position, Vector2 direction, FlightEnded enableShooting) override;
    void OnHit() { Detonate(); }

private:
    void Arm();

    Seconds _delay;
    ScopedSubscription _fuse;
    int _count = 0;
    int _stepsAtRest = 0;
    bool _readyToExplode = false;
};

} // namespace Halvik::Vexlings

#pragma once

#include "combat/bullets/bullet.h"

namespace Halvik::Vexlings {

/// A pellet that catches fire at its first touch and, until it burns out, hurts whatever stays in it but a human.
class NapalmPellet : public Bullet {
public:
    struct Setup {
        Template<ParticleSystem> BurnOutEffect;
        /// Gives the strength of the throw and the damage of one tick.
        std::shared_ptr<const WeaponData> Data;
        Seconds DamageInterval = 0.25s;
        Seconds BaseDuration = 2s;
    };

    explicit NapalmPellet(Setup setup) : _setup(std::move(setup)) {}

    void OnFirstFrame() override;
    void OnUpdate() override {}
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerStay(Collider2D& other) override;

    /// Tosses it up at random. It will burn for `duration` + 1 times the base duration, and then go back to the pool.
    void Spawned(std::shared_ptr<Utils::Pool> pool, float duration);

private:
    void BurnOut();

    Setup _setup;
    std::shared_ptr<Utils::Pool> _napalmPool;
    Seconds _napalmDuration{};
    /// Whether it is burning.
    bool _cut = false;
    bool _damageTick = false;
};

} // namespace Halvik::Vexlings

#pragma once

#include "contracts/i_explodable.h"
#include "engine/scene/template.h"

namespace Halvik::Engine {
class ParticleSystem;
}

namespace Halvik::Vexlings {

/// A prop with a body that jumps and blows up when a blast or a bullet reaches it, or when it is knocked hard.
class ExplodingObject : public Component, public IExplodable {
public:
    struct Setup {
        /// Optional.
        Template<ParticleSystem> Explosion{};
        float Range = 2.7f;
        float Force = 10;
        float Damage = 1;
    };

    explicit ExplodingObject(Setup setup) : _setup(std::move(setup)) {}

    void OnFirstFrame() override;
    void OnCollisionEnter(const Collision2D& collision) override;
    void OnTriggerEnter(Collider2D& other) override;

    void GetExploded(Vector2 /*point*/, float /*force*/, bool /*damaged*/) override { Damage(); }
    /// Sets it off; only the first call counts.
    void Damage();

private:
    void BlowUp();

    Setup _setup;
    /// Until then it is only settling into the level, and no knock sets it off.
    bool _landed = false;
    bool _alive = true;
};

} // namespace Halvik::Vexlings

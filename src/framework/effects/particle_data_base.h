#pragma once

#include "foundation/pool.h"
#include "framework/effects/gameplay_events.h"

namespace Halvik {

/// One kind of effect, and the pool of its clones.
struct PoolObject {
    Halvik::VFXType VFXType{};
    Engine::Template<Component> Template{};
    /// How many clones are made at the start.
    int Amount = 0;
    /// How long a clone stays out.
    Seconds Duration{};
    /// Null until InitPool.
    std::shared_ptr<Utils::Pool> Pool{};

    void InitPool(SceneObject& root) { Pool = std::make_shared<Utils::Pool>(true, Template, Amount, root); }
};

/// The asset that lists the pooled effects.
struct ParticleDataBase {
    std::vector<PoolObject> Particles;
};

/// The same list for code that puts one together while the game runs.
struct ParticleSystemDataBase {
    std::vector<PoolObject> Particles;
};

} // namespace Halvik

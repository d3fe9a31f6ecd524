#pragma once

#include "engine/scene/scene_object.h"

namespace Halvik::Vexlings {

/// Something with health. It takes at most one damage per frame.
class IHasHP {
public:
    using DeathCallback = std::function<void(SceneObject&)>;

    virtual ~IHasHP() = default;

    /// 0 or less once defeated.
    virtual float GetCurrentHP() const = 0;
    /// Sets the health to the amount, or adds the amount to it.
    virtual void ChangeHP(float amount, bool setAmount) = 0;
    /// Replaces the one callback that hears of the defeat.
    virtual void OnDeath(DeathCallback callback) = 0;
    /// Replaces the one callback that hears of every push, before the blast's damage is applied.
    virtual void OnDamageTaken(Callback callback) = 0;
};

} // namespace Halvik::Vexlings

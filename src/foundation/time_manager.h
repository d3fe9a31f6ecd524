#pragma once

#include "engine/reactive/owner.h"

#include <vector>

namespace Halvik::Utils {

/// One change of the time scale. It stays in force until it is disposed, also when nobody holds it any more.
class ITimeHandle {
public:
    virtual ~ITimeHandle() = default;

    /// The handle's value now, on its way from or back to the base.
    virtual float EasedValue(float base) = 0;
    /// Eases out from the full value, even in the middle of the ease-in.
    virtual void Dispose(Seconds ease = {}) = 0;
};

/// A change of the time scale whose value can be altered while it is in force.
class IActiveTimeHandle : public virtual ITimeHandle {
public:
    virtual void SetModifier(float modifier) = 0;
};

/// The one owner of the time scale and the physics step. Multipliers apply first, then overrides in the order they were
/// made. Eases run on real time, so they finish while the game is paused.
class TimeManager : public Owner {
public:
    TimeManager();
    static TimeManager& Instance();

    static std::shared_ptr<ITimeHandle> ModifyTime(float multiplier, Seconds ease = {});
    static std::shared_ptr<ITimeHandle> OverrideTime(float timeScale, Seconds ease = {});
    static std::shared_ptr<IActiveTimeHandle> ModifyTimeActiveHandle(float initialMultiplier, Seconds ease = {});
    static std::shared_ptr<IActiveTimeHandle> OverrideTimeActiveHandle(float initialTimeScale, Seconds ease = {});
    static std::shared_ptr<ITimeHandle> PauseGame(Seconds ease = {});

private:
    class TimeHandle;
    class ActiveTimeHandle;
    using Handles = std::vector<std::shared_ptr<ITimeHandle>>;

    template <class Handle>
    std::shared_ptr<Handle> Add(Handles& handles, float value, Seconds ease);
    void Remove(Handles& handles, const std::shared_ptr<ITimeHandle>& handle);
    void ShouldCalculateTimeScale();
    void RecalculateTimeScale();

    Handles _handles;
    Handles _overrideHandles;
    float _fixedTimeStep;
    ScopedSubscription _timeScaleApply;
};

} // namespace Halvik::Utils

#pragma once

#include "engine/reactive/subject.h"
#include "foundation/pool.h"

namespace Halvik {

/// Takes a handed-out clone back once its time is up: into its pool, or without one by deactivating it.
class PoolTimer {
public:
    PoolTimer(std::shared_ptr<Utils::Pool> pool, Ref<Component> pooledObject, Seconds delay = 1s)
        : _pool(std::move(pool)), _pooledObject(std::move(pooledObject)), _delay(delay) {}

    /// A listener may destroy the timer.
    Subject<> OnTimerComplete;

    /// Once per frame. The timer of a destroyed clone stands still.
    void Update();
    void ReturnToPool();

private:
    std::shared_ptr<Utils::Pool> _pool;
    Ref<Component> _pooledObject;
    Seconds _delay;
    Seconds _timer{};
};

} // namespace Halvik

/*
 * Adds up frame time and, once that exceeds the delay, gives the clone back and announces it.
 */
#include "framework/effects/pool_timer.h"

namespace Halvik {

void PoolTimer::Update() {
    if (!_pooledObject)
        return;
    _timer += Seconds(Time::Delta());
    if (_delay < _timer)
        ReturnToPool();
}

void PoolTimer::ReturnToPool() {
    _timer = 0s;
    if (_pool)
        _pool->ReturnElement(*_pooledObject);
    else
        _pooledObject->Object().SetActive(false);
    // Has to come last, since a listener may destroy this timer.
    OnTimerComplete.Emit();
}

} // namespace Halvik

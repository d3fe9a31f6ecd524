/*
 * Adds up frame time until it exceeds the delay, then uses the pool, or plain deactivation if none
 * is alive.
 */
#include "framework/effects/auto_deactivate.h"

namespace Halvik {

void AutoDeactivate::ReturnToPool() {
    _timer = 0s;
    if (const auto pool = _pool.lock())
        pool->ReturnElement(*this);
    else
        Object().SetActive(false);
}

void AutoDeactivate::OnUpdate() {
    _timer += Seconds(Time::Delta());
    if (_delay < _timer)
        ReturnToPool();
}

} // namespace Halvik

#pragma once

#include "foundation/pool.h"

namespace Halvik {

/// Deactivates its object a while after each activation, and returns it to its pool if it has been given one.
class AutoDeactivate : public Component {
public:
    explicit AutoDeactivate(Seconds delay = 1s) : _delay(delay) {}

    /// It is this component that goes into the pool.
    void SetCurrentPool(std::weak_ptr<Utils::Pool> pool) { _pool = std::move(pool); }
    void ReturnToPool();

    void OnEnable() override { _timer = 0s; }
    void OnUpdate() override;

private:
    Seconds _delay;
    Seconds _timer{};
    std::weak_ptr<Utils::Pool> _pool;
};

} // namespace Halvik

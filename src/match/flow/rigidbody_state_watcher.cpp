/*
 * Polls the bodies on and below this object at a fixed interval and calls back once they rest or
 * the looks run out.
 */
#include "match/flow/rigidbody_state_watcher.h"

#include "engine/log/log.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

constexpr Seconds LookInterval = 1s;
constexpr int MostLooks = 13;
constexpr float RestingSpeed = 0.01f;

} // namespace

void RigidbodyStateWatcher::CheckForAwakeRigidBodies(Callback callback) {
    _interval = Every(LookInterval, [this, callback = std::move(callback), looks = 0]() mutable {
        if (++looks == 1) {
            _rigidbodies = Object().GetComponentsInChildren<Rigidbody2D>();
            Log::Info("{}", _rigidbodies.size());
        }
        if (AllAtRest() || looks == MostLooks) {
            _interval.Cancel();
            callback();
        }
    });
}

bool RigidbodyStateWatcher::AllAtRest() const {
    // A reference that has become empty counts as resting, so a body that is gone cannot hold up
    // the callback.
    return std::ranges::none_of(_rigidbodies, [](const auto& body) { return body && body->Speed() > RestingSpeed; });
}

} // namespace Halvik::Vexlings

/*
 * Lets handles cancel and query a callback through a weak pointer to its connection, so a handle
 * never keeps a timer or listener alive and does nothing once that is gone.
 */
#include "engine/reactive/subscription.h"

#include "engine/log/log.h"
#include "engine/reactive/owner.h"

namespace Halvik::Engine {

void ReportException(const Lifetime& life, const std::exception& error) {
    Log::Error("Exception in {}: {}", life.Holder ? life.Holder->DebugName() : "a destroyed object", error.what());
}

void Subscription::Cancel() {
    if (const auto connection = _connection.lock())
        connection->Cancelled = true;
}

bool Subscription::IsActive() const {
    const auto connection = _connection.lock();
    return connection && connection->IsLive();
}

ScopedSubscription& ScopedSubscription::operator=(ScopedSubscription&& other) noexcept {
    // Without this check, assigning to itself would cancel the subscription it is meant to keep.
    if (this != &other) {
        Cancel();
        _held = std::move(other._held);
    }
    return *this;
}

} // namespace Halvik::Engine

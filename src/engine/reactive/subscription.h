#pragma once

#include "engine/namespace.h"

#include <exception>
#include <functional>
#include <memory>

namespace Halvik::Engine {

class Owner;

using Callback = std::function<void()>;

/// Outlives an owner to tell whether it is still there.
struct Lifetime {
    const Owner* Holder = nullptr;
};

/// The tie between one callback and its owner. Whatever will call the callback holds the connection.
struct Connection {
    std::shared_ptr<const Lifetime> Life;
    bool Cancelled = false;

    bool IsLive() const { return !Cancelled && Life->Holder; }
};

/// Logs what a callback threw, with its owner's name.
void ReportException(const Lifetime& life, const std::exception& error);

/// Runs a callback so that an exception ends it alone.
template <class F>
void Guarded(const Lifetime& life, F&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportException(life, error);
    }
}

/// A handle on a timer, listener or tween. Dropping it changes nothing: the callback ends with its owner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Connection> connection) : _connection(std::move(connection)) {}

    /// Safe at any time, also from inside the callback and after it has ended.
    void Cancel();
    /// Whether the callback may still be called.
    bool IsActive() const;

private:
    std::weak_ptr<Connection> _connection;
};

/// A subscription that is cancelled when it is replaced or goes out of scope.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription subscription) : _held(std::move(subscription)) {}
    ScopedSubscription(ScopedSubscription&&) noexcept = default;
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept;
    ~ScopedSubscription() { Cancel(); }

    void Cancel() { _held.Cancel(); }
    bool IsActive() const { return _held.IsActive(); }

private:
    Subscription _held;
};

} // namespace Halvik::Engine

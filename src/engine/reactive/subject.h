#pragma once

#include "engine/reactive/owner.h"

#include <vector>

namespace Halvik::Engine {

/// An event with any number of listeners, called in the order they subscribed. A listener may cancel itself, subscribe
/// others (who hear the next event, not this one) or destroy the subject. Hand out a const reference to let others
/// listen but not emit.
template <class... Args>
class Subject {
public:
    using Handler = std::function<void(Args...)>;

    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    Subscription Subscribe(const Owner& owner, Handler handler) const { return Add(owner, std::move(handler), false); }
    /// For the next event only.
    Subscription SubscribeOnce(const Owner& owner, Handler handler) const {
        return Add(owner, std::move(handler), true);
    }

    void Emit(Args... args) {
        if (!_listeners)
            return;
        const std::shared_ptr<const Listeners> listeners = _listeners;
        for (const auto& listener : *listeners) {
            if (!listener->IsLive())
                continue;
            listener->Cancelled = listener->Once;
            Guarded(*listener->Life, [&] { listener->Call(args...); });
        }
    }

    void RemoveAllListeners() {
        if (!_listeners)
            return;
        for (const auto& listener : *_listeners)
            listener->Cancelled = true;
        _listeners.reset();
    }

private:
    struct Listener : Connection {
        Handler Call;
        bool Once = false;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    /// Builds a new list without the ended listeners, so that an Emit under way keeps the one it started with.
    Subscription Add(const Owner& owner, Handler handler, bool once) const {
        auto listeners = std::make_shared<Listeners>(_listeners ? *_listeners : Listeners{});
        std::erase_if(*listeners, [](const auto& listener) { return !listener->IsLive(); });
        listeners->push_back(std::make_shared<Listener>(Listener{{owner.Life()}, std::move(handler), once}));
        _listeners = listeners;
        return Subscription(listeners->back());
    }

    mutable std::shared_ptr<const Listeners> _listeners;
};

} // namespace Halvik::Engine

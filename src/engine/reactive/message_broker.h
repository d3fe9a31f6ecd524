#pragma once

#include "engine/reactive/subject.h"
#include "engine/runtime_local.h"

#include <map>
#include <typeindex>

namespace Halvik::Engine {

/// Delivers a message, at once, to everyone who listens for its type. A handler may take the message or nothing.
class MessageBroker : public Owner {
public:
    static MessageBroker& Default() { return RuntimeLocal<MessageBroker>(); }

    template <class Message>
    void Publish(const Message& message) {
        _channels[typeid(Message)].Emit(&message);
    }

    template <class Message, class F>
    Subscription Subscribe(const Owner& owner, F handler) {
        return _channels[typeid(Message)].Subscribe(owner, Unwrapping<Message>(std::move(handler)));
    }

    /// For the next such message only.
    template <class Message, class F>
    Subscription SubscribeOnce(const Owner& owner, F handler) {
        return _channels[typeid(Message)].SubscribeOnce(owner, Unwrapping<Message>(std::move(handler)));
    }

private:
    template <class Message, class F>
    static auto Unwrapping(F handler) {
        return [handler = std::move(handler)]([[maybe_unused]] const void* message) {
            if constexpr (std::is_invocable_v<F, const Message&>)
                handler(*static_cast<const Message*>(message));
            else
                handler();
        };
    }

    std::map<std::type_index, Subject<const void*>> _channels;
};

} // namespace Halvik::Engine

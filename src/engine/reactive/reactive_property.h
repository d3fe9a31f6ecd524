#pragma once

#include "engine/reactive/subject.h"

namespace Halvik::Engine {

/// A value that tells its listeners when it changes. A new listener hears the current value at once.
template <class T>
class ReactiveProperty {
public:
    explicit ReactiveProperty(T value = {}) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (value == _value)
            return;
        _value = std::move(value);
        _changed.Emit(_value);
    }

    Subscription Subscribe(const Owner& owner, const std::function<void(T)>& handler) const {
        Subscription subscription = _changed.Subscribe(owner, handler);
        Guarded(*owner.Life(), [&] { handler(_value); });
        return subscription;
    }

private:
    T _value;
    Subject<T> _changed;
};

} // namespace Halvik::Engine

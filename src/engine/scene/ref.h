#pragma once

#include "engine/reactive/owner.h"

#include <concepts>

namespace Halvik::Engine {
namespace Detail {

[[noreturn]] void ThrowEmptyRef();

} // namespace Detail

/// A weak handle that reads as empty once its target is destroyed. Going through an empty one throws; it never dangles.
/// T is an Owner, or an interface that an Owner implements, and may be only declared where the Ref is merely stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
        if (!target)
            return;
        if constexpr (std::derived_from<U, Owner>)
            _life = target->Life();
        else
            _life = dynamic_cast<const Owner&>(*target).Life();
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _life(other._life) {}

    /// For a target that is no Owner itself but lives exactly as long as the keeper.
    Ref(T& target, const Owner& keeper) : _target(&target), _life(keeper.Life()) {}

    /// Null when empty.
    T* Get() const { return _target && _life->Holder ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!Get())
            Detail::ThrowEmptyRef();
        return *_target;
    }
    T* operator->() const { return &**this; }

    /// Empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        cast._target = dynamic_cast<U*>(Get());
        cast._life = _life;
        return cast;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    std::shared_ptr<const Lifetime> _life;
};

} // namespace Halvik::Engine

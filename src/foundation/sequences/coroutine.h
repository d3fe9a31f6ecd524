#pragma once

#include <coroutine>
#include <optional>
#include <utility>

namespace Halvik::Utils {

/// One run of a coroutine that yields values. Nothing runs until the first MoveNext, and whatever the coroutine
/// throws comes out of MoveNext.
template <class T>
class Coroutine {
public:
    struct promise_type {
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            Current.emplace(std::move(value));
            return {};
        }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }

        std::optional<T> Current;
    };

    Coroutine(Coroutine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Coroutine& operator=(Coroutine&&) = delete;
    ~Coroutine() {
        if (_coroutine)
            _coroutine.destroy();
    }

    bool MoveNext() {
        if (!_coroutine.done())
            _coroutine.resume();
        return !_coroutine.done();
    }

    /// The value yielded last. Throws before the first one.
    const T& Current() const { return _coroutine.promise().Current.value(); }

private:
    explicit Coroutine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

} // namespace Halvik::Utils

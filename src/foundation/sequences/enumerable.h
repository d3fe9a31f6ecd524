#pragma once

#include "foundation/sequences/coroutine.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

namespace Halvik::Utils {

/// A position in one enumeration of an Enumerable. Copies share the position; the last one releases the enumeration.
template <class T>
class Enumerator {
public:
    using Routine = std::function<Coroutine<T>()>;

    explicit Enumerator(std::shared_ptr<Routine> routine) : _run(std::make_shared<Run>(routine, (*routine)())) {}

    bool MoveNext() const { return _run->Values.MoveNext(); }
    const T& Current() const { return _run->Values.Current(); }

private:
    struct Run {
        // A coroutine lambda's captures live in the lambda, so it has to outlast its coroutine.
        std::shared_ptr<Routine> Source;
        Coroutine<T> Values;
    };

    std::shared_ptr<Run> _run;
};

/// A lazy series of values: a standard input view that, unlike most, starts afresh at every begin().
template <class T>
class Enumerable : public std::ranges::view_base {
public:
    using Routine = typename Enumerator<T>::Routine;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Enumerator<T> enumerator) : _enumerator(std::move(enumerator)) {}

        const T& operator*() const {
            Settle();
            return _enumerator.Current();
        }
        Iterator& operator++() {
            Settle();
            _stepPending = true;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const {
            Settle();
            return _ended;
        }

    private:
        // Steps are put off until the element is looked at, so that taking n elements produces no more than n.
        void Settle() const {
            if (std::exchange(_stepPending, false))
                _ended = !_enumerator.MoveNext();
        }

        Enumerator<T> _enumerator;
        mutable bool _stepPending = true;
        mutable bool _ended = false;
    };

    /// `routine` is a coroutine, called once for each enumeration.
    explicit Enumerable(Routine routine) : _routine(std::make_shared<Routine>(std::move(routine))) {}

    Enumerator<T> GetEnumerator() const { return Enumerator<T>(_routine); }
    Iterator begin() const { return Iterator(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::shared_ptr<Routine> _routine;
};

template <class Range>
using ValueOf = std::ranges::range_value_t<Range>;

/// Views any range as an Enumerable. As with the standard views, a named container is referred to and must outlive the
/// result, while a temporary is taken over.
template <std::ranges::viewable_range Range>
Enumerable<ValueOf<Range>> AsEnumerable(Range&& range) {
    using T = ValueOf<Range>;
    if constexpr (std::is_base_of_v<Enumerable<T>, std::remove_cvref_t<Range>>) {
        return range;
    } else {
        auto view = std::make_shared<std::views::all_t<Range>>(std::views::all(std::forward<Range>(range)));
        return Enumerable<T>([view]() -> Coroutine<T> {
            for (auto&& element : *view)
                co_yield element;
        });
    }
}

} // namespace Halvik::Utils

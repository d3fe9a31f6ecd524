#pragma once

#include "foundation/sequences/enumerable.h"
#include "foundation/sequences/single_concattable_i_enumerable.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

/// Operations that build lazy sequences. Each does its work anew whenever its result is enumerated, and holds its
/// source the way AsEnumerable does.
namespace Halvik::Utils::IEnumerableExtensions {

/// Runs `action` on each element as it passes.
template <std::ranges::viewable_range Range, class Action, class T = ValueOf<Range>>
Enumerable<T> Apply(Range&& source, Action action) {
    return Enumerable<T>([elements = AsEnumerable(std::forward<Range>(source)), action]() mutable -> Coroutine<T> {
        for (const T& element : elements) {
            action(element);
            co_yield element;
        }
    });
}

/// Given an earlier result of its own, appends to that result in place.
template <std::ranges::viewable_range Range, class T = ValueOf<Range>>
SingleConcattableIEnumerable<T> ConcatOne(Range&& source, std::type_identity_t<T> item) {
    if constexpr (std::same_as<std::remove_cvref_t<Range>, SingleConcattableIEnumerable<T>>)
        return source.AddItem(std::move(item));
    else
        return {AsEnumerable(std::forward<Range>(source)), std::move(item)};
}

/// Passes over `source` without end, or until a pass finds it empty.
template <std::ranges::viewable_range Range, class T = ValueOf<Range>>
Enumerable<T> Repeat(Range&& source) {
    return Enumerable<T>([elements = AsEnumerable(std::forward<Range>(source))]() -> Coroutine<T> {
        bool yielded = true;
        while (std::exchange(yielded, false)) {
            for (const T& element : elements) {
                yielded = true;
                co_yield element;
            }
        }
    });
}

/// One pass over `source` and then `times` more. A negative count throws when the first element is asked for.
template <std::ranges::viewable_range Range, class T = ValueOf<Range>>
Enumerable<T> Repeat(Range&& source, int times) {
    return Enumerable<T>([elements = AsEnumerable(std::forward<Range>(source)), times]() -> Coroutine<T> {
        if (times < 0)
            throw std::out_of_range("times");
        for (int left = times; left >= 0; --left) {
            for (const T& element : elements)
                co_yield element;
        }
    });
}

/// Whether a selector's result is an empty pointer, optional or handle. A plain value, 0 and false included, never is.
template <class U>
bool IsNone(const U& value) {
    if constexpr (requires { *value, static_cast<bool>(value); })
        return !value;
    else
        return false;
}

/// The selector's results that are not none.
template <std::ranges::viewable_range Range, class Selector>
auto SelectNotNull(Range&& source, Selector selector) {
    using U = std::remove_cvref_t<std::invoke_result_t<Selector&, const ValueOf<Range>&>>;
    return Enumerable<U>([elements = AsEnumerable(std::forward<Range>(source)), selector]() mutable -> Coroutine<U> {
        for (const auto& element : elements) {
            if (U selected = std::invoke(selector, element); !IsNone(selected))
                co_yield std::move(selected);
        }
    });
}

/// For selectors that give a Ref, which reads as empty once the engine has destroyed its target.
template <std::ranges::viewable_range Range, class Selector>
auto SelectNotNullU(Range&& source, Selector selector) {
    return SelectNotNull(std::forward<Range>(source), std::move(selector));
}

/// Every cell arr[x][y] of a rectangular array, with x running fastest.
template <std::ranges::random_access_range Array, class T = ValueOf<ValueOf<Array>>>
Enumerable<T> ToIEnumerable(Array&& arr) {
    auto columns = std::make_shared<std::views::all_t<Array>>(std::views::all(std::forward<Array>(arr)));
    return Enumerable<T>([columns]() -> Coroutine<T> {
        const std::size_t height = columns->empty() ? 0 : std::ranges::size(columns->front());
        for (std::size_t y = 0; y < height; ++y) {
            for (const auto& column : *columns)
                co_yield column[y];
        }
    });
}

/// The elements of `src`, then a fresh result of `pad` for every further one.
template <std::ranges::viewable_range Range, std::invocable Pad, class T = ValueOf<Range>>
Enumerable<T> PadWith(Range&& src, Pad pad) {
    return Enumerable<T>([elements = AsEnumerable(std::forward<Range>(src)), pad]() mutable -> Coroutine<T> {
        for (const T& element : elements)
            co_yield element;
        while (true)
            co_yield pad();
    });
}

template <std::ranges::viewable_range Range>
Enumerable<ValueOf<Range>> PadWith(Range&& src, ValueOf<Range> pad) {
    return PadWith(std::forward<Range>(src), [pad] { return pad; });
}

template <std::ranges::viewable_range Range>
Enumerable<ValueOf<Range>> PadWithDefault(Range&& src) {
    return PadWith(std::forward<Range>(src), ValueOf<Range>{});
}

/// Advances `enumerator`, and if that gives an element makes `rest` yield it and all that follow. The rest shares the
/// enumerator's position, so only its first enumeration sees the whole remainder.
template <class T>
bool TryGetRest(const Enumerator<T>& enumerator, std::optional<Enumerable<T>>& rest) {
    rest.reset();
    if (!enumerator.MoveNext())
        return false;
    rest.emplace([enumerator]() -> Coroutine<T> {
        do {
            co_yield enumerator.Current();
        } while (enumerator.MoveNext());
    });
    return true;
}

/// The elements at 0, period, 2 * period and so on. The period's sign is ignored.
template <std::ranges::viewable_range Range, class T = ValueOf<Range>>
Enumerable<T> Nth(Range&& src, int period) {
    return Enumerable<T>([elements = AsEnumerable(std::forward<Range>(src)), period]() -> Coroutine<T> {
        std::int64_t index = 0;
        for (const T& element : elements) {
            if (period == 0) {
                co_yield element;
                co_return;
            }
            if (index++ % period == 0)
                co_yield element;
        }
    });
}

/// Puts func(previous, next) between each two neighbours.
template <std::ranges::viewable_range Range, class Func, class T = ValueOf<Range>>
Enumerable<T> Between(Range&& src, Func func) {
    return Enumerable<T>([elements = AsEnumerable(std::forward<Range>(src)), func]() mutable -> Coroutine<T> {
        std::optional<T> previous;
        for (const T& next : elements) {
            if (previous)
                co_yield func(*previous, next);
            co_yield next;
            previous = next;
        }
    });
}

/// Pairs the elements at equal positions, ending with the shorter sequence.
template <std::ranges::viewable_range First, std::ranges::viewable_range Second>
auto ZipTuple(First&& src, Second&& zippee) {
    using Pair = std::pair<ValueOf<First>, ValueOf<Second>>;
    return Enumerable<Pair>([firsts = AsEnumerable(std::forward<First>(src)),
                             seconds = AsEnumerable(std::forward<Second>(zippee))]() -> Coroutine<Pair> {
        const auto first = firsts.GetEnumerator();
        const auto second = seconds.GetEnumerator();
        while (first.MoveNext() && second.MoveNext())
            co_yield Pair(first.Current(), second.Current());
    });
}

/// A depth-first walk that yields each node before its children. `recursor` must describe no cycle.
template <class T, class Recursor>
Enumerable<T> Recurse(T initial, Recursor recursor) {
    return Enumerable<T>([initial, recursor]() mutable -> Coroutine<T> {
        co_yield initial;
        for (const T& child : recursor(initial)) {
            for (const T& node : Recurse<T>(child, recursor))
                co_yield node;
        }
    });
}

} // namespace Halvik::Utils::IEnumerableExtensions

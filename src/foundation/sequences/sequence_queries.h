#pragma once

#include "engine/log/log.h"
#include "foundation/sequences/cast_extensions.h"
#include "foundation/sequences/enumerable.h"

#include <optional>
#include <queue>
#include <stdexcept>
#include <string>

/// Operations that read a sequence at once.
namespace Halvik::Utils::IEnumerableExtensions {

template <std::ranges::input_range Range>
std::string ToJoinedString(Range&& enumerable) {
    std::string joined;
    const char* separator = "";
    for (const std::string& text : CastExtensions::ToStringIEnumerable(enumerable))
        joined.append(std::exchange(separator, ", ")).append(text);
    return joined;
}

/// Runs `action` on every element and hands the sequence back.
template <std::ranges::input_range Range, class Action>
Range IEnumForEach(Range&& enumerable, Action action) {
    for (auto&& element : enumerable)
        action(element);
    return std::forward<Range>(enumerable);
}

template <std::ranges::viewable_range Range>
std::optional<Enumerable<ValueOf<Range>>> EmptyToNull(Range&& src) {
    auto elements = AsEnumerable(std::forward<Range>(src));
    if (!elements.GetEnumerator().MoveNext())
        return std::nullopt;
    return elements;
}

/// -1 when no element equals `elementToFind`.
template <std::ranges::input_range Range>
int IndexOf(Range&& src, const ValueOf<Range>& elementToFind) {
    int index = 0;
    for (const auto& element : src) {
        if (element == elementToFind)
            return index;
        ++index;
    }
    return -1;
}

/// The element before the first that satisfies `condition`. Logs an error when there is none; throws when `src` is
/// empty.
template <std::ranges::input_range Range, class Condition>
std::optional<ValueOf<Range>> PreviousFrom(Range&& src, Condition condition) {
    std::optional<ValueOf<Range>> previous;
    for (const auto& element : src) {
        if (condition(element)) {
            if (!previous)
                Log::Error("Match was first item! Returning default");
            return previous;
        }
        previous = element;
    }
    if (!previous)
        throw std::logic_error("Empty enumerable");
    Log::Error("No match! Returning default");
    return std::nullopt;
}

/// The element after the first that satisfies `condition`. Logs an error when there is none.
template <std::ranges::input_range Range, class Condition>
std::optional<ValueOf<Range>> NextFrom(Range&& src, Condition condition) {
    bool matched = false;
    for (const auto& element : src) {
        if (matched)
            return element;
        matched = condition(element);
    }
    if (matched)
        Log::Error("Match was last item! Returning default");
    else
        Log::Error("No match! Returning default");
    return std::nullopt;
}

/// The first node in breadth-first order that satisfies `condition`; throws when none does. `recursor` gives a node's
/// children and must describe no cycle.
template <class T, class Recursor, class Condition>
T FindBFS(T source, Recursor recursor, Condition condition) {
    std::queue<T> waiting;
    for (waiting.push(std::move(source)); !waiting.empty(); waiting.pop()) {
        const T& node = waiting.front();
        if (condition(node))
            return node;
        for (auto&& child : recursor(node))
            waiting.push(child);
    }
    throw std::logic_error("No match found!");
}

} // namespace Halvik::Utils::IEnumerableExtensions

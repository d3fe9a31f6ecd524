#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>

/// Small combinators that keep a chain of steps in one expression.
namespace Halvik::Utils::LinqExtensions {

template <class S, std::invocable<S> Func>
decltype(auto) Let(S&& src, Func&& func) {
    return std::invoke(std::forward<Func>(func), std::forward<S>(src));
}

/// Runs `operation` on `target` and hands `target` back.
template <class T, std::invocable<T&> Operation>
T Also(T&& target, Operation&& operation) {
    std::invoke(std::forward<Operation>(operation), target);
    return std::forward<T>(target);
}

/// Whether an option of Match applies: its key is either a predicate on the value or a value to equal.
template <class Key, class K>
bool KeyMatches(const Key& key, const K& value) {
    if constexpr (std::predicate<const Key&, const K&>)
        return key(value);
    else
        return key == value;
}

/// The result of the first (key, result) or (predicate, result) option that applies to `value`.
template <class K, std::ranges::input_range Options>
auto Match(const K& value, Options&& options)
    -> std::optional<typename std::ranges::range_value_t<Options>::second_type> {
    for (const auto& [key, result] : options) {
        if (KeyMatches(key, value))
            return result;
    }
    return std::nullopt;
}

template <class K, class R, class... Keys>
std::optional<R> Match(const K& value, const std::pair<Keys, R>&... options) {
    std::optional<R> result;
    ((!result && KeyMatches(options.first, value) ? void(result = options.second) : void()), ...);
    return result;
}

/// The options are scanned twice, so predicates up to the first true one run twice.
template <class K, class R, class... Keys>
R Match(const K& value, R defaultValue, const std::pair<Keys, R>&... options) {
    const bool anyApplies = (KeyMatches(options.first, value) || ...);
    return anyApplies ? Match<K, R, Keys...>(value, options...).value_or(defaultValue) : defaultValue;
}

template <class T, std::equality_comparable_with<T>... Candidates>
bool In(const T& value, const Candidates&... candidates) {
    return ((candidates == value) || ...);
}

template <class T, std::ranges::input_range Candidates>
requires std::equality_comparable_with<T, std::ranges::range_value_t<Candidates>>
bool In(const T& value, Candidates&& candidates) {
    return std::ranges::find(candidates, value) != std::ranges::end(candidates);
}

/// Whether `value` lies in one of the (low, high) ranges. The low end belongs to a range, the high end does not.
template <std::totally_ordered T, std::same_as<std::pair<T, T>>... Ranges>
bool In(const T& value, const std::pair<T, T>& range, const Ranges&... more) {
    const auto holds = [&value](const std::pair<T, T>& ends) { return ends.first <= value && value < ends.second; };
    return holds(range) || (holds(more) || ...);
}

/// The element at `index` counted round and round the list; -1 is the last one.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Wrapped(const List& src, int index) {
    const auto count = std::ranges::ssize(src);
    if (count == 0)
        throw std::out_of_range("An empty list has no element to wrap round to");
    return std::ranges::begin(src)[(index % count + count) % count];
}

} // namespace Halvik::Utils::LinqExtensions

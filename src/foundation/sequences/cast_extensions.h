#pragma once

#include "foundation/sequences/enumerable.h"

#include <fmt/format.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

/// Conversions of dynamically typed values, sequences and dictionaries.
namespace Halvik::Utils::CastExtensions {

/// A 64-bit integer is cut to its low 32 bits. Anything that is not an integer gives -1 and false.
bool TryUnboxToInt(const std::any& value, int& intValue);
/// A double is narrowed. Anything that is not a floating-point number gives -1 and false.
bool TryUnboxToFloat(const std::any& value, float& floatValue);
bool TryUnboxToBoolean(const std::any& value, bool& booleanValue);
/// An empty value, like a null text, counts as a missing text and succeeds. Anything else that is not a text gives ""
/// and false.
bool TryCastToString(const std::any& value, std::optional<std::string>& stringValue);

constexpr int ToInt(bool b) {
    return b ? 1 : 0;
}

inline constexpr const char* NullText = "null";

/// The text form of a boxed number, flag or text; of any other boxed value, the name of its type.
std::string TextOf(const std::any& value);

/// A value's text form. Pointers and optionals are looked through, and read "null" when empty.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, const char*>)
        return value ? value : NullText;
    else if constexpr (!std::is_array_v<T> && requires { *value; })
        return value ? TextOf(*value) : NullText;
    else
        return fmt::format("{}", value);
}

/// Copies all elements at once.
template <std::ranges::input_range Range>
std::vector<ValueOf<Range>> ToIEnumerable(Range&& enumerable) {
    std::vector<ValueOf<Range>> copy;
    for (auto&& element : enumerable)
        copy.push_back(element);
    return copy;
}

template <std::ranges::viewable_range Range>
Enumerable<std::string> ToStringIEnumerable(Range&& enumerable) {
    return Enumerable<std::string>(
        [source = AsEnumerable(std::forward<Range>(enumerable))]() -> Coroutine<std::string> {
            for (const auto& element : source)
                co_yield TextOf(element);
        });
}

/// Pairs rather than a map, which would sort the keys by their text and lose the dictionary's order.
template <class Dictionary>
std::vector<std::pair<std::string, std::string>> ToStringDictionary(const Dictionary& dictionary) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [key, value] : dictionary)
        texts.emplace_back(TextOf(key), TextOf(value));
    return texts;
}

template <class Dictionary>
Dictionary ToDictionary(const Dictionary& dictionary) {
    return dictionary;
}

} // namespace Halvik::Utils::CastExtensions

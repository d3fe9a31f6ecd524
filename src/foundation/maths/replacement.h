#pragma once

#include <concepts>

namespace Halvik::Utils {

/// What a member may be replaced by: a new value, or a function of the old one.
template <class Replacement, class T>
concept ReplacementFor = std::convertible_to<Replacement, T> || std::invocable<Replacement, T>;

/// A copy of `whole` with one member replaced.
template <class Whole, class T, ReplacementFor<T> Replacement>
constexpr Whole Replaced(Whole whole, T Whole::*member, Replacement replacement) {
    if constexpr (std::invocable<Replacement, T>)
        whole.*member = replacement(whole.*member);
    else
        whole.*member = static_cast<T>(replacement);
    return whole;
}

} // namespace Halvik::Utils

#pragma once

#include "foundation/enumerable_extensions.h"

#include <array>

/// Random choice from lists.
namespace Halvik::Utils::LinqExtensions {

/// The generator of these operations; nothing else draws from it.
RandomGenerator& Generator();

/// A uniformly random element. Throws for an empty list.
template <std::ranges::random_access_range List>
auto GetRandomElement(const List& source, RandomGenerator& random = Generator()) {
    return IEnumerableExtensions::GetRandomElement(source, random);
}

template <class T, class... More>
T PickOne(T first, More... more) {
    return GetRandomElement(std::array<T, 1 + sizeof...(More)>{std::move(first), std::move(more)...});
}

} // namespace Halvik::Utils::LinqExtensions

#pragma once

#include "engine/reactive/observable.h"

/// The sequence operations that also exist for streams.
namespace Halvik::Utils::IEnumerableExtensions {

template <class T, class U>
Observable<std::pair<T, U>> ZipTuple(const Observable<T>& src, const Observable<U>& zippee) {
    return src.Zip(zippee);
}

/// Passes on only the values equal to `val`.
template <class T>
Observable<T> FilterEnum(const Observable<T>& src, T val) {
    return src.Where([val](const T& value) { return value == val; });
}

} // namespace Halvik::Utils::IEnumerableExtensions

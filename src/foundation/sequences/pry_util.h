#pragma once

#include <functional>

namespace Halvik::Utils {

template <class T>
using PryFunc = std::function<bool(T& output)>;

namespace PryUtil {

/// Returns what `func` writes to its output parameter, whatever it reports.
template <class T>
T Pry(const PryFunc<T>& func) {
    T output{};
    func(output);
    return output;
}

} // namespace PryUtil
} // namespace Halvik::Utils

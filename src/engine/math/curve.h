#pragma once

#include "engine/math/scalar.h"

#include <vector>

namespace Halvik::Engine {

template <class T>
struct CurveKey {
    float At = 0;
    T Value{};
};

/// Values joined by straight lines, in rising order of `At`: `Curve<float>{{0, 0}, {0.2f, 1}, {1, 0}}`.
template <class T>
using Curve = std::vector<CurveKey<T>>;

/// Beyond its ends a curve stays level. One without keys gives the fallback.
template <class T>
T Evaluate(const Curve<T>& curve, float at, T fallback = {}) {
    if (curve.empty())
        return fallback;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        if (at < curve[i].At)
            return Lerp(curve[i - 1].Value, curve[i].Value, InverseLerp(curve[i - 1].At, curve[i].At, at));
    }
    return curve.back().Value;
}

} // namespace Halvik::Engine

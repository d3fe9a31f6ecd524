/*
 * Bends progress into easing curves, building the outward ones from the time that is left.
 */
#include "engine/tween/ease.h"

#include "engine/math/scalar.h"

namespace Halvik::Engine {
namespace {

// Stays below 0 until t is about 0.63, where the bracket changes sign.
float BackIn(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// A fall and three hops, each a parabola half as long and a quarter as high as the one before.
float BounceOut(float t) {
    constexpr float Length = 2.75f;
    // Starts at the middle of the first parabola, so that just its falling half is used.
    float x = t * Length + 1;
    float half = 1;
    // At t = 0.5, x is 2.375; one pass leaves 0.375 with a half length of 0.5, and the result is
    // about 0.766.
    while (x > 2 * half && half > 0.125f) {
        x -= 2 * half;
        half /= 2;
    }
    return 1 - half * half + (x - half) * (x - half);
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The formulas miss the ends slightly: InExpo would give about 0.001 at 0.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::OutQuart: return 1 - rest * rest * rest * rest;
    case Ease::InExpo: return std::exp2(-10 * rest);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InBack: return BackIn(t);
    case Ease::OutBack: return 1 - BackIn(rest);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * Pi / 0.3f);
    case Ease::OutBounce: return BounceOut(t);
    }
    return t;
}

} // namespace Halvik::Engine

/*
 * Builds functions of progress and combines them into new ones. The lambdas hold their parameters
 * and inner curves by value, so a combined curve does not depend on the lifetime of what it was
 * made from. Nothing is computed until the curve is called.
 */
#include "foundation/easing/lerp_curves.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Halvik::Utils::LerpCurves {
namespace {

/// 0 in the middle and 1 at both ends.
float DistanceFromMiddle(float progress) {
    return std::abs(progress - 0.5f) * 2;
}

} // namespace

// The power acts on the distance from the middle, so a higher one flattens the top: at progress
// 0.25 with power 2 the bounce is 1 - 0.25 = 0.75 before scaling.
float LerpFuncs::Bounce(float constant, float multiplier, float power, float value) {
    return (1 - std::pow(DistanceFromMiddle(value), power)) * multiplier + constant;
}

// Here the power acts on the closeness to the middle, which sharpens the peak: progress 0.25 with
// power 2 gives 0.25. Outside 0..1 the base is negative, and a fractional power gives NaN.
float LerpFuncs::NormalizedTimeToBounce(float power, float value) {
    return std::pow(1 - DistanceFromMiddle(value), power);
}

Curve Bounce(float power) {
    return [=](float f) { return LerpFuncs::NormalizedTimeToBounce(power, f); };
}

Curve Bounce(float constant, float multiplier, float power) {
    return [=](float f) { return LerpFuncs::Bounce(constant, multiplier, power, f); };
}

Curve EaseInOut(float power) {
    return [=](float f) {
        // The second half mirrors the first, and both meet at 0.5. With power 2, progress 0.25
        // gives 0.125 and 0.75 gives 0.875.
        const float half = LerpFuncs::NormalizedTimeToBounce(power, f) / 2;
        return f < 0.5f ? half : 1 - half;
    };
}

Curve EaseOut(float constant, float multiplier, float power) {
    return [=](float f) { return constant + multiplier * (1 - std::pow(f, power)); };
}

Curve EaseIn(float constant, float multiplier, float power) {
    return [=](float f) { return constant + multiplier * std::pow(f, power); };
}

Curve DelayedEaseOut(float delayPercentage, float multiplier, float power) {
    return [=](float f) {
        return f < delayPercentage ? 1 : 1 - multiplier * std::pow(1 - (1 - f) * (1 - delayPercentage), power);
    };
}

const Curve& PingPong() {
    static const Curve curve = [](float f) { return 1 - DistanceFromMiddle(f); };
    return curve;
}

Curve Add(Curve g, Curve h) {
    return [g = std::move(g), h = std::move(h)](float f) { return g(f) + h(f); };
}

Curve Multiply(Curve g, Curve h) {
    return [g = std::move(g), h = std::move(h)](float f) { return g(f) * h(f); };
}

Curve Scale(float factor, Curve func, std::optional<float> baseLine) {
    return [factor, func = std::move(func), baseLine](float f) {
        // With a factor of 0.5, progress 0.25 reads `func` at 0.5. The factor must not be 0, or
        // progress 0 would divide zero by zero.
        if (f <= factor)
            return func(f / factor);
        return baseLine ? *baseLine : func(1);
    };
}

Curve Feed(Curve a, Curve b) {
    return [a = std::move(a), b = std::move(b)](float f) { return b(a(f)); };
}

Curve InputRange(Curve func, float start, float end) {
    return [func = std::move(func), start, end](float f) {
        // A start above the end plays the stretch backwards: from 1 to 0, progress 0.25 reads
        // `func` at 0.75.
        return func(start + std::clamp(f, 0.0f, 1.0f) * (end - start));
    };
}

} // namespace Halvik::Utils::LerpCurves

/*
 * Maps values between ranges, raises signed numbers to powers and interpolates angles.
 */
#include "foundation/maths/math_extensions.h"

#include <algorithm>
#include <cmath>

namespace Halvik::Utils {
namespace {

constexpr float FullTurn = 360;

float WithinOneTurn(float degrees) {
    // The inner fmod keeps the sign, so -30 needs the added turn to become 330; the outer one
    // brings 390 back to 30.
    return std::fmod(std::fmod(degrees, FullTurn) + FullTurn, FullTurn);
}

} // namespace

float MathExtensions::Map(float value, float originalStart, float originalEnd, float targetStart, float targetEnd) {
    return (value - originalStart) / (originalEnd - originalStart) * (targetEnd - targetStart) + targetStart;
}

float MathExtensions::PowKeepSign(float f, float p) {
    // A negative base with a fractional power would give NaN.
    const float magnitude = std::pow(std::abs(f), p);
    return f >= 0 ? magnitude : -magnitude;
}

float RotationUtils::Lerp(float a, float b, float t) {
    const float from = WithinOneTurn(a);
    float to = WithinOneTurn(b);
    // From 350 to 10 the target becomes 370, so halfway is 360. An exact half turn goes downward.
    if (std::abs(from - (to - FullTurn)) <= std::abs(from - to))
        to -= FullTurn;
    else if (std::abs(from - (to + FullTurn)) < std::abs(from - to))
        to += FullTurn;
    return from + std::clamp(t, 0.0f, 1.0f) * (to - from);
}

} // namespace Halvik::Utils

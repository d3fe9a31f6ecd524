#pragma once

#include <functional>
#include <optional>

namespace Halvik::Utils {

/// Maps progress, 0 at the start and 1 at the end, to an output value.
using Curve = std::function<float(float)>;

/// Builds easing curves and combines them.
namespace LerpCurves {

/// 0 at both ends and a sharp 1 in the middle.
Curve Bounce(float power);
/// `constant` at both ends and `constant + multiplier` in the middle.
Curve Bounce(float constant, float multiplier, float power);
Curve EaseInOut(float power);
/// Falls from `constant + multiplier` to `constant`.
Curve EaseOut(float constant, float multiplier, float power);
/// Rises from `constant` to `constant + multiplier`.
Curve EaseIn(float constant, float multiplier, float power);
/// Holds 1 until the progress reaches `delayPercentage`, then drops toward `1 - multiplier`.
Curve DelayedEaseOut(float delayPercentage, float multiplier, float power);
/// Straight up to 1 in the middle and straight down again.
const Curve& PingPong();

Curve Add(Curve g, Curve h);
Curve Multiply(Curve g, Curve h);
/// Squeezes `func` into the progress up to `factor`. After that it gives `baseLine`, or else its last value.
Curve Scale(float factor, Curve func, std::optional<float> baseLine = std::nullopt);
/// Feeds the output of `a` into `b`.
Curve Feed(Curve a, Curve b);
/// The stretch of `func` from `start` to `end`.
Curve InputRange(Curve func, float start, float end);

/// The two bounces as plain functions of the progress `value`.
namespace LerpFuncs {

float Bounce(float constant, float multiplier, float power, float value);
float NormalizedTimeToBounce(float power, float value);

} // namespace LerpFuncs
} // namespace LerpCurves
} // namespace Halvik::Utils

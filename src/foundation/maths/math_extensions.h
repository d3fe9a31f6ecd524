#pragma once

namespace Halvik::Utils {

namespace MathExtensions {

/// Carries `value` from one range over to another. Values outside the first land outside the second.
float Map(float value, float originalStart, float originalEnd, float targetStart, float targetEnd);

/// The magnitude of `f` raised to `p`, with the sign of `f`.
float PowKeepSign(float f, float p);

} // namespace MathExtensions

namespace RotationUtils {

/// Interpolates angles in degrees the shorter way round. The result may lie outside 0..360.
float Lerp(float a, float b, float t);

} // namespace RotationUtils
} // namespace Halvik::Utils

#pragma once

#include "engine/math/color.h"
#include "foundation/maths/replacement.h"

#include <string>

namespace Halvik::Utils {

/// A colour as hue (a fraction of a full turn), saturation, value (which may exceed 1) and alpha.
struct HSVColor {
    float h = 0;
    float s = 0;
    float v = 0;
    float a = 0;

    operator Color() const;
    operator std::string() const;

    /// Copies with one field passed through a function.
    HSVColor H(std::invocable<float> auto op) const { return {op(h), s, v, a}; }
    HSVColor S(std::invocable<float> auto op) const { return {h, op(s), v, a}; }
    HSVColor V(std::invocable<float> auto op) const { return {h, s, op(v), a}; }
    HSVColor A(std::invocable<float> auto op) const { return {h, s, v, op(a)}; }
};

namespace ColorExtensions {

HSVColor ToHSV(Color color);
/// The channels are not clamped.
Color ToRGB(HSVColor color);

/// R, G, B and A replace one channel of a Color or Color32, by a value or by a function of the old one.
template <class AnyColor, ReplacementFor<decltype(AnyColor::r)> Replacement>
constexpr AnyColor R(AnyColor src, Replacement replacement) {
    return Replaced(src, &AnyColor::r, replacement);
}

template <class AnyColor, ReplacementFor<decltype(AnyColor::g)> Replacement>
constexpr AnyColor G(AnyColor src, Replacement replacement) {
    return Replaced(src, &AnyColor::g, replacement);
}

template <class AnyColor, ReplacementFor<decltype(AnyColor::b)> Replacement>
constexpr AnyColor B(AnyColor src, Replacement replacement) {
    return Replaced(src, &AnyColor::b, replacement);
}

template <class AnyColor, ReplacementFor<decltype(AnyColor::a)> Replacement>
constexpr AnyColor A(AnyColor src, Replacement replacement) {
    return Replaced(src, &AnyColor::a, replacement);
}

} // namespace ColorExtensions

namespace ColorUtils {

/// Reads RRGGBB or RRGGBBAA, without a '#'. Of a text of any other length, six digits are read. A text that cannot be
/// read is logged and gives transparent black.
Color ParseHTML(std::string_view colorString);

} // namespace ColorUtils
} // namespace Halvik::Utils

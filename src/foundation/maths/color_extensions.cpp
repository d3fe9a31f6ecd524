/*
 * Converts colours between RGB and HSV and reads hexadecimal colour text. Both conversions measure
 * hue on the same circle of six sectors, with the primaries two sectors apart, so they undo each
 * other only while they share these constants. Alpha passes through both unchanged.
 */
#include "foundation/maths/color_extensions.h"

#include "engine/log/log.h"

#include <algorithm>

namespace Halvik::Utils {
namespace {

/// The hue circle runs through red, yellow, green, cyan, blue and magenta.
constexpr float Sectors = 6;
constexpr float RedSector = 0;
constexpr float GreenSector = 2;
constexpr float BlueSector = 4;

constexpr std::size_t RgbDigits = 6;
constexpr std::size_t RgbaDigits = 8;

} // namespace

HSVColor::operator Color() const {
    return ColorExtensions::ToRGB(*this);
}

HSVColor::operator std::string() const {
    return fmt::format("HSVA({}, {}, {}, {})", h, s, v, a);
}

HSVColor ColorExtensions::ToHSV(Color color) {
    const auto [r, g, b, a] = color;
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Black and greys have no hue. Returning here also keeps the divisions by chroma and value
    // from dividing by zero.
    if (value == 0 || chroma == 0)
        return {0, 0, value, a};

    float sector = BlueSector + (r - g) / chroma;
    if (value == r)
        sector = RedSector + (g - b) / chroma;
    else if (value == g)
        sector = GreenSector + (b - r) / chroma;
    // Hues between magenta and red come out negative and are moved up a turn: (1, 0, 0.5) gives
    // sector -0.5, then 5.5 / 6, about 0.917.
    return {(sector < 0 ? sector + Sectors : sector) / Sectors, chroma / value, value, a};
}

// A channel is full within one sector of its own hue, and fades out over the next.
Color ColorExtensions::ToRGB(HSVColor color) {
    const auto channel = [&color](float ownSector) {
        // The remainder measures the shorter way round the circle, at most 3 sectors. At full
        // saturation, sector 0.5 leaves red full, green at half and blue at 0.
        const float distance = std::abs(std::remainder(color.h * Sectors - ownSector, Sectors));
        return color.v * (1 - color.s * Clamp01(distance - 1));
    };
    return {channel(RedSector), channel(GreenSector), channel(BlueSector), color.a};
}

Color ColorUtils::ParseHTML(std::string_view colorString) {
    const std::string_view digits = colorString.size() == RgbaDigits ? colorString : colorString.substr(0, RgbDigits);
    if (const auto color = Color::Parse(fmt::format("#{}", digits)))
        return *color;
    Log::Error("Exception in ParseHTML: \"{}\" is not a hexadecimal colour", colorString);
    return Color::Clear;
}

} // namespace Halvik::Utils

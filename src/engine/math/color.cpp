#include "engine/math/color.h"

#include <charconv>

namespace Halvik::Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size()))
        return std::nullopt;

    std::uint32_t digits = 0;
    const char* last = text.data() + text.size();
    if (std::from_chars(text.data() + 1, last, digits, 16).ptr != last)
        return std::nullopt;
    return hasAlpha ? FromRgb(digits >> 8U, static_cast<float>(digits & 0xffU) / 255) : FromRgb(digits);
}

} // namespace Halvik::Engine

/*
 * Turns each channel into a byte, ordered red, green, blue, alpha: 0.5 gives 127, written 7F.
 */
#include "ui/hud/color_code.h"

#include <fmt/core.h>

namespace Halvik::Vexlings {

std::string ColorCode(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(static_cast<int>(channel * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

} // namespace Halvik::Vexlings

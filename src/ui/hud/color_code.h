#pragma once

#include "engine/math/color.h"

#include <string>

namespace Halvik::Vexlings {

/// A colour as rich text takes it: eight upper-case hexadecimal digits, each channel rounded down.
std::string ColorCode(Color color);

} // namespace Halvik::Vexlings

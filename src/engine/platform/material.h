#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite.h"

#include <string>

namespace Halvik::Engine {

/// The look of a surface.
struct Material {
    std::string Name{};
    Color MainColor{};
    Sprite MainTexture{};
};

} // namespace Halvik::Engine

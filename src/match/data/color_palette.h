#pragma once

#include "engine/platform/material.h"

#include <memory>

namespace Halvik::Vexlings {

/// The look of a level's surroundings.
struct ColorPalette {
    std::shared_ptr<Material> SkyboxMaterial{};
    std::shared_ptr<Material> BedrockMaterial{};
    Color SkyColor = Color::White;
    Color EquatorColor = Color::White;
    Color GroundColor = Color::White;
    Color FogColor = Color::White;
};

} // namespace Halvik::Vexlings

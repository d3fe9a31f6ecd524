#pragma once

#include "engine/platform/material.h"
#include "engine/runtime_local.h"

namespace Halvik::Engine {

/// The light and air of a world in space. The flat renderer has neither, so here they are only kept.
struct RenderSettings {
    Color FogColor{};
    Color AmbientSkyColor{};
    Color AmbientEquatorColor{};
    Color AmbientGroundColor{};
    std::shared_ptr<Material> Skybox{};

    static RenderSettings& Get() { return RuntimeLocal<RenderSettings>(); }
};

} // namespace Halvik::Engine

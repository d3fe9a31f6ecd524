#pragma once

#include "engine/scene/scene.h"

namespace Halvik::Vexlings {

struct GameContent;

/// Loads the save, plays the splash and starts analytics, which let the first real scene in.
void BuildStartUpScene(Scene& scene, const GameContent& content);

} // namespace Halvik::Vexlings

#pragma once

#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"
#include "scenes/content/skies.h"

namespace Halvik::Vexlings {

/// Builds the sky as one child of the level's root. The bounds are what the level's tiles cover in the world.
void BuildBackdrop(SceneObject& levelRoot, const Sky& sky, const Rect& levelBounds);

} // namespace Halvik::Vexlings

#pragma once

#include "scenes/content/demo_map.h"
#include "terrain/sliceable/terrain_shape_handler.h"

namespace Halvik::Vexlings {

/// Builds the islands, still to be baked, as one child of the parent, which must stand at the origin.
TerrainShapeHandler& BuildIslands(SceneObject& parent, const DemoMap& map);

} // namespace Halvik::Vexlings

#pragma once

#include "engine/namespace.h"

#include <string>
#include <vector>

namespace Halvik::Vexlings {
class TilemapControl;
}

namespace Halvik::Testing {

/// One line for each cell in which the physics grid, the tilemap, what is drawn and what collides do not all agree.
/// There are none in sound terrain at rest.
std::vector<std::string> TerrainMismatches(const Vexlings::TilemapControl& terrain);

/// False from an impact until the last tile has landed.
bool TerrainAtRest(const Vexlings::TilemapControl& terrain);

} // namespace Halvik::Testing

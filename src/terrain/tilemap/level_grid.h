#pragma once

#include "engine/tilemap/grid.h"

namespace Halvik::Vexlings {

/// The cells in which levels are built and blast patterns are drawn.
inline constexpr Grid LevelGrid{.CellSize = 2};

} // namespace Halvik::Vexlings

#pragma once

#include "engine/math/vector.h"

#include <vector>

namespace Halvik::Vexlings::TilemapHelper {

/// A plus shape without its centre, from the inside out: right, left, up, down.
inline std::vector<Vector3Int> GetAdjacentTiles(Vector3Int pos, int reach) {
    std::vector<Vector3Int> cells;
    for (int distance = 1; distance <= reach; ++distance) {
        for (const Vector3Int offset : {Vector3Int{distance, 0}, {-distance, 0}, {0, distance}, {0, -distance}})
            cells.push_back(pos + offset);
    }
    return cells;
}

} // namespace Halvik::Vexlings::TilemapHelper

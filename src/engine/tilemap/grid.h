#pragma once

#include "engine/math/vector.h"

namespace Halvik::Engine {

/// Square cells in the plane, with the lower-left corner of cell (0, 0) at the origin.
struct Grid {
    float CellSize = 1;

    Vector3Int CellAt(Vector3 point) const { return {Index(point.x), Index(point.y), 0}; }
    /// The lower-left corner.
    Vector3 OriginOf(Vector3Int cell) const {
        return {static_cast<float>(cell.x) * CellSize, static_cast<float>(cell.y) * CellSize};
    }
    Vector3 CenterOf(Vector3Int cell) const { return OriginOf(cell) + Vector3(CellSize / 2, CellSize / 2); }

private:
    /// Far beyond any level, yet safe to add offsets to.
    static constexpr float FarthestCell = 1e9f;

    int Index(float coordinate) const {
        return static_cast<int>(std::fmin(std::fmax(std::floor(coordinate / CellSize), -FarthestCell), FarthestCell));
    }
};

/// A block of cells, given by its lower-left cell and its size.
struct CellBounds {
    Vector3Int Min{};
    Vector2Int Size{};
};

} // namespace Halvik::Engine

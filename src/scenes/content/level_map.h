#pragma once

#include "engine/math/rect.h"
#include "engine/tilemap/tile.h"
#include "scenes/content/tile_set.h"

namespace Halvik::Vexlings {

/// A level as it was drawn in Tiled, in world units with y up and the lower left of the tiles at the origin.
struct LevelMap {
    struct Cell {
        Vector3Int Position{};
        TileId Id{};
        CellPose Pose{};
    };

    struct Zone {
        std::string Tag;
        Rect Area;
    };

    /// Reads levels/NAME.tmj; throws a ContentError for a level that could not be played as drawn.
    static LevelMap Load(const std::string& name, const TileSet& tiles);

    /// What the tiles cover.
    Rect Area() const;

    std::string Name{};
    /// In cells.
    Vector2Int Size{};
    /// Of a two-cell tile only the main half, which places the other.
    std::vector<Cell> Cells{};
    /// Where the feet go, in the file's order. There are at least two.
    std::vector<Vector2> SpawnPoints{};
    std::vector<Zone> Zones{};
    /// The middle of the base of each explosive keg.
    std::vector<Vector2> Props{};
    std::string Sky{};
};

} // namespace Halvik::Vexlings

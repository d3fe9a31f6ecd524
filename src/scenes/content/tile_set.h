#pragma once

#include "engine/math/vector.h"
#include "terrain/tilephysics/tile_id.h"

#include <optional>
#include <string>
#include <vector>

namespace Halvik::Vexlings {

using TilePhysics::TileId;

/// One cell's worth of a tile: a whole single one, or half of a larger one.
struct TileKind {
    TileId Id{};
    std::string Sprite{};
    /// The collider, in world units from the centre of the cell.
    std::vector<Vector2> Outline{};
    /// Of the whole tile, in cells.
    Vector2Int Size{1, 1};
    /// Empty for a single tile.
    std::optional<TileId> OtherHalf{};
    /// The right or the top half.
    bool IsSecondHalf = false;
};

/// The pictures and shapes of all tile kinds, read from the Tiled tile set that every level uses.
class TileSet {
public:
    static constexpr std::string_view FileName = "tiles.tsj";
    /// The side of a cell in Tiled's pixels.
    static constexpr int TilePixels = 128;

    /// Throws a ContentError for a bad file.
    static TileSet Load();

    /// In the order of their ids, without the empty one.
    const std::vector<TileKind>& Kinds() const { return _kinds; }
    const TileKind& operator[](TileId id) const { return _kinds.at(static_cast<std::size_t>(id) - 1); }

private:
    std::vector<TileKind> _kinds;
};

} // namespace Halvik::Vexlings

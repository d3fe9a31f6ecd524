#pragma once

#include "terrain/tilephysics/tile_id.h"

#include <array>
#include <cstdint>

namespace TilePhysics {

/// The groups of `TileId`, in the order in which they are numbered.
enum class TileReadState : std::uint8_t { None, Single, Left, Right, Top, Bottom };

/// What the tile kinds are: indestructible or not, a whole tile or which half of one.
class TileManager {
public:
    /// Reads the groups and the flips from the kinds' names. Throws if the groups are out of order.
    void Initialize();

    /// True for the red kinds, which nothing destroys and which hold up all the others. Needs no `Initialize`.
    static bool StaticTile(TileId id);

    bool SingleTile(TileId id) const { return InRange(TileReadState::Single, id); }
    bool LeftTile(TileId id) const { return InRange(TileReadState::Left, id); }
    bool RightTile(TileId id) const { return InRange(TileReadState::Right, id); }
    bool TopTile(TileId id) const { return InRange(TileReadState::Top, id); }
    bool BottomTile(TileId id) const { return InRange(TileReadState::Bottom, id); }
    bool FlipHorizontally(TileId id) const { return _flipHorizontalTiles.at(static_cast<std::size_t>(id)); }

private:
    /// Both ends belong to the range.
    struct Range {
        TileId First{};
        TileId Last{};
    };

    bool InRange(TileReadState group, TileId id) const;

    std::array<bool, TileIdCount> _flipHorizontalTiles{};
    std::array<Range, static_cast<std::size_t>(TileReadState::Bottom) + 1> _ranges{};
};

} // namespace TilePhysics

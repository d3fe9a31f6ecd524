#pragma once

#include "terrain/tilephysics/tile_manager.h"
#include "terrain/tilephysics/world_state.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace TilePhysics {

/// `relativeOffset` is 0 for a tile resting in its cell and 1 for a tile a whole cell down.
using TileCollapsedHandler = std::function<void(int x, int y, TileId tileId, float relativeOffset)>;
/// The tile has left (x, y) for (x, y - 1).
using TileMovedDownHandler = std::function<void(int x, int y, TileId tileId)>;
using TileDestroyedHandler = std::function<void(int x, int y, TileId tileId)>;

/// Decides which tiles stand and lets the others fall, column by column, until they land or leave through row 0.
/// A tile stands when a chain of side-by-side or stacked tiles links it to a static one.
///
/// All three handlers must be set before `Initialize`, and none may call back into the engine. Within each step the
/// events come in the order of the cells' indices.
class PhysicEngine {
public:
    /// A tile falls one cell in `tileUnitSize` sub-steps, and there are `gravity` sub-steps in a unit of time.
    PhysicEngine(std::uint8_t tileUnitSize, float gravity);

    TileCollapsedHandler TileCollapsed;
    TileMovedDownHandler TileMovedDown;
    TileDestroyedHandler TileDestroyed;

    const TilePhysics::TileManager& TileManager() const { return _tileManager; }

    /// Removes the tiles of a freshly filled world that have no support; they do not fall.
    void Initialize(WorldState& world);

    /// Marks a tile for removal at the next update. Refused for static tiles, and while anything falls.
    void Destroy(WorldState& world, int x, int y) const;

    /// Removes the marked tiles and runs the sub-steps that are due. True when nothing is falling afterwards.
    bool Update(WorldState& world, float deltaTime);

    /// Leaves the supported tiles `Connected` and every other cell `None`.
    void RefreshIntegrity(WorldState& world);
    /// Connects the tile at (x, y) and all that are linked to it.
    void TileTraversal(WorldState& world, int x, int y);
    /// The first half of a sub-step: every falling tile sinks a little.
    void MoveCollapsingTiles(WorldState& world);
    /// The second half: every falling tile leaves the grid, lands, changes row or carries on.
    void CheckTileCollisions(WorldState& world);
    static bool CollapsingTiles(const WorldState& world);

    float RelativeOffset(std::uint8_t offset) const {
        return static_cast<float>(offset) / static_cast<float>(_tileUnitSize);
    }

private:
    struct Cell {
        int X;
        int Y;
    };

    void Remove(WorldState& world, int x, int y) const;
    void Land(WorldState& world, Cell cell) const;
    void MoveDown(WorldState& world, Cell cell) const;
    /// Fills `_marked` and `_falling`, so that a sub-step need not search the grid.
    void FindUnsettledTiles(const WorldState& world);
    /// False when none was marked.
    bool RemoveMarkedTiles(WorldState& world) const;
    void CollapseLooseTiles(WorldState& world);
    void SinkFallingTiles(WorldState& world) const;
    void SettleFallingTiles(WorldState& world);

    TilePhysics::TileManager _tileManager;
    std::uint8_t _tileUnitSize;
    float _gravity;
    float _timeElapsed = 0;

    // Scratch lists, kept for their capacity: between calls the world alone says what falls.
    std::vector<int> _marked;
    std::vector<Cell> _falling;
    std::vector<Cell> _toVisit;
};

} // namespace TilePhysics

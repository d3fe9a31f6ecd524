/*
 * Keeps each tile's state in the world and tells the outside of changes through the three
 * handlers. Destroy merely marks a tile; the next Update removes what is marked, floods support
 * out from the static tiles and sets falling whatever the flood did not reach. Each sub-step then
 * sinks every falling tile before it settles any. The list of falling cells is rebuilt whenever a
 * removal, a landing or a change of row makes it stale.
 */
#include "terrain/tilephysics/physic_engine.h"

#include <stdexcept>

namespace TilePhysics {
namespace {

bool HasTile(const WorldState& world, int x, int y) {
    return world.GetTileId(x, y) != TileId::Empty_1x1;
}

/// Calls `visit(x, y)`, in index order, for each tile that is not connected.
template <class Visit>
void ForEachLooseTile(const WorldState& world, Visit visit) {
    for (int index = 0; index < world.TileCount(); ++index) {
        if (world.GetTileId(index) != TileId::Empty_1x1 && world.GetTileState(index) != TileState::Connected)
            visit(index % world.Width(), index / world.Width());
    }
}

} // namespace

PhysicEngine::PhysicEngine(std::uint8_t tileUnitSize, float gravity) : _tileUnitSize(tileUnitSize), _gravity(gravity) {
    // Written as a negation so that a NaN gravity is refused too.
    if (tileUnitSize == 0 || !(gravity > 0))
        throw std::invalid_argument("The tile unit size and the gravity must be positive");
}

void PhysicEngine::Initialize(WorldState& world) {
    _tileManager.Initialize();
    RefreshIntegrity(world);
    // What the flood did not reach is linked to nothing that stands, so removing it takes support
    // from no other tile.
    ForEachLooseTile(world, [&](int x, int y) { Remove(world, x, y); });
}

void PhysicEngine::Destroy(WorldState& world, int x, int y) const {
    // Marked tiles do not block further marks, so one blast can mark many cells before the update.
    // Falling tiles do, because RefreshIntegrity would wipe their state in mid-fall.
    if (HasTile(world, x, y) && !_tileManager.StaticTile(world.GetTileId(x, y)) && !CollapsingTiles(world))
        world.SetTileState(x, y, TileState::Destroyed);
}

bool PhysicEngine::Update(WorldState& world, float deltaTime) {
    FindUnsettledTiles(world);
    if (RemoveMarkedTiles(world)) {
        CollapseLooseTiles(world);
        FindUnsettledTiles(world);
    }

    const float subStep = 1 / _gravity;
    // Time left over waits for the next call: starting from zero with a gravity of 1, a delta of
    // 16.5 runs 16 sub-steps and keeps 0.5.
    for (_timeElapsed += deltaTime; _timeElapsed > subStep; _timeElapsed -= subStep) {
        SinkFallingTiles(world);
        SettleFallingTiles(world);
    }
    return _falling.empty();
}

void PhysicEngine::RefreshIntegrity(WorldState& world) {
    // All states go first: the flood stops at a tile that is already connected, so an old state
    // would cut it short.
    for (int index = 0; index < world.TileCount(); ++index)
        world.SetTileState(index, TileState::None);
    for (int index = 0; index < world.TileCount(); ++index) {
        if (_tileManager.StaticTile(world.GetTileId(index)))
            TileTraversal(world, index % world.Width(), index / world.Width());
    }
}

void PhysicEngine::TileTraversal(WorldState& world, int x, int y) {
    const auto connect = [&](int cellX, int cellY) {
        if (!world.Contains(cellX, cellY) || !HasTile(world, cellX, cellY))
            return;
        const TileState state = world.GetTileState(cellX, cellY);
        // Connecting a cell as it is stacked keeps it from being stacked twice. A destroyed tile
        // is not connected and passes no support on.
        if (state != TileState::Connected && state != TileState::Destroyed) {
            world.SetTileState(cellX, cellY, TileState::Connected);
            _toVisit.push_back({cellX, cellY});
        }
    };

    connect(x, y);
    while (!_toVisit.empty()) {
        const Cell cell = _toVisit.back();
        _toVisit.pop_back();
        connect(cell.X + 1, cell.Y);
        connect(cell.X, cell.Y + 1);
        connect(cell.X - 1, cell.Y);
        connect(cell.X, cell.Y - 1);
    }
}

void PhysicEngine::MoveCollapsingTiles(WorldState& world) {
    FindUnsettledTiles(world);
    SinkFallingTiles(world);
}

void PhysicEngine::CheckTileCollisions(WorldState& world) {
    FindUnsettledTiles(world);
    SettleFallingTiles(world);
}

bool PhysicEngine::CollapsingTiles(const WorldState& world) {
    for (int index = world.NextUnsettled(0); index < world.TileCount(); index = world.NextUnsettled(index + 1)) {
        if (world.GetTileState(index) == TileState::Collapsed)
            return true;
    }
    return false;
}

void PhysicEngine::Remove(WorldState& world, int x, int y) const {
    const TileId id = world.GetTileId(x, y);
    world.SetTileId(x, y, TileId::Empty_1x1);
    TileDestroyed(x, y, id);
}

bool PhysicEngine::RemoveMarkedTiles(WorldState& world) const {
    for (const int index : _marked)
        Remove(world, index % world.Width(), index / world.Width());
    return !_marked.empty();
}

void PhysicEngine::CollapseLooseTiles(WorldState& world) {
    RefreshIntegrity(world);
    ForEachLooseTile(world, [&](int x, int y) { world.SetTileState(x, y, TileState::Collapsed); });
}

void PhysicEngine::FindUnsettledTiles(const WorldState& world) {
    _marked.clear();
    _falling.clear();
    for (int index = world.NextUnsettled(0); index < world.TileCount(); index = world.NextUnsettled(index + 1)) {
        if (world.GetTileState(index) == TileState::Destroyed)
            _marked.push_back(index);
        else
            _falling.push_back({index % world.Width(), index / world.Width()});
    }
}

void PhysicEngine::SinkFallingTiles(WorldState& world) const {
    const int width = world.Width();
    for (const auto [x, y] : _falling) {
        const int index = x + y * width;
        const TileId id = world.GetTileId(index);
        const auto offset = static_cast<std::uint8_t>(world.GetTileOffset(index) + 1);
        world.SetTileOffset(index, offset);
        TileCollapsed(x, y, id, RelativeOffset(offset));
    }
}

// Goes from the bottom row up, as the list is in index order. With 128 steps to a cell, two
// stacked tiles reach 128 together: the lower one moves and empties its cell, then the upper one
// moves into it. The other way round, the upper would overwrite the lower. If the lower one lands
// instead, its offset becomes 0 and the upper one lands in the same pass.
void PhysicEngine::SettleFallingTiles(WorldState& world) {
    bool changed = false;
    for (const Cell cell : _falling) {
        if (cell.Y == 0) {
            Remove(world, cell.X, cell.Y);
            changed = true;
            continue;
        }
        const int index = cell.X + cell.Y * world.Width();
        const int below = index - world.Width();
        const std::uint8_t offset = world.GetTileOffset(index);
        // A tile below with the same offset is falling in step with this one.
        if (world.GetTileOffset(below) != offset && world.GetTileId(below) != TileId::Empty_1x1) {
            Land(world, cell);
            changed = true;
        } else if (offset >= _tileUnitSize) {
            MoveDown(world, cell);
            changed = true;
        }
    }
    // The loop needs its list intact, so the rebuild waits until here; without it the next
    // sub-step would sink cells that the tiles have left.
    if (changed)
        FindUnsettledTiles(world);
}

void PhysicEngine::Land(WorldState& world, Cell cell) const {
    world.SetTileState(cell.X, cell.Y, TileState::Connected);
    world.SetTileOffset(cell.X, cell.Y, 0);
    TileCollapsed(cell.X, cell.Y, world.GetTileId(cell.X, cell.Y), 0);
}

void PhysicEngine::MoveDown(WorldState& world, Cell cell) const {
    const auto [x, y] = cell;
    const TileId id = world.GetTileId(x, y);
    const auto remainder = static_cast<std::uint8_t>(world.GetTileOffset(x, y) - _tileUnitSize);
    // The state travels with the word, so the tile goes on falling in its new row.
    world.MoveTileDown(x, y);
    world.SetTileOffset(x, y - 1, remainder);
    TileMovedDown(x, y, id);
    TileCollapsed(x, y - 1, id, RelativeOffset(remainder));
}

} // namespace TilePhysics

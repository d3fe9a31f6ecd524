/*
 * Finds the tiles that hang on no static tile and lets them fall, scanning the whole grid at each
 * stage. Initialize removes such tiles at once. Afterwards Destroy marks a tile, and the next
 * Update removes it, works out the connections again and sinks what has come loose; further
 * updates go on until one returns true. The handlers are called without a check, so they are set
 * beforehand.
 */
#pragma once

#include "terrain/tilephysics/physic_engine.h"

namespace TilePhysics {

/// The rules of `PhysicEngine` in their plainest form: a recursive fill, and two passes over the whole grid for every
/// sub-step. The tests hold the engine to its events, and the benchmark to a tenth of its time.
class TwoPassEngine {
public:
    TwoPassEngine(std::uint8_t tileUnitSize, float gravity) : _unit(tileUnitSize), _gravity(gravity) {}

    TileCollapsedHandler TileCollapsed;
    TileMovedDownHandler TileMovedDown;
    TileDestroyedHandler TileDestroyed;

    void Initialize(WorldState& world) const {
        Refresh(world);
        for (int i = 0; i < world.TileCount(); ++i) {
            if (IsLoose(world, i))
                Remove(world, i);
        }
    }

    void Destroy(WorldState& world, int x, int y) const {
        const TileId id = world.GetTileId(x, y);
        // Refused while anything falls: the Refresh that follows a removal resets every state and
        // could leave a tile Connected halfway between two cells.
        if (id != TileId::Empty_1x1 && !TileManager::StaticTile(id) && !AnyFalling(world))
            world.SetTileState(x, y, TileState::Destroyed);
    }

    bool Update(WorldState& world, float deltaTime) {
        bool removed = false;
        ForEach(world, TileState::Destroyed, [&](int i) {
            Remove(world, i);
            removed = true;
        });
        if (removed) {
            Refresh(world);
            for (int i = 0; i < world.TileCount(); ++i) {
                if (IsLoose(world, i))
                    world.SetTileState(i, TileState::Collapsed);
            }
        }
        // A sub-step lasts 1 / gravity seconds, and the rest is carried over: with gravity 20,
        // 0.12 s gives two sub-steps and leaves 0.02 s.
        for (_elapsed += deltaTime; _elapsed > 1 / _gravity; _elapsed -= 1 / _gravity) {
            ForEach(world, TileState::Collapsed, [&](int i) { Sink(world, i); });
            // Runs from the bottom row up, so a tile is checked after the one beneath it. A stack
            // thus moves or lands as a whole within one sub-step, and a tile that moves goes to an
            // index already passed.
            ForEach(world, TileState::Collapsed, [&](int i) { Check(world, i); });
        }
        return !AnyFalling(world);
    }

private:
    template <class Visit>
    static void ForEach(const WorldState& world, TileState state, Visit visit) {
        const auto words = world.TileData();
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (WorldState::StateOf(words[i]) == state)
                visit(static_cast<int>(i));
        }
    }

    static bool AnyFalling(const WorldState& world) {
        for (int i = 0; i < world.TileCount(); ++i) {
            if (world.GetTileState(i) == TileState::Collapsed)
                return true;
        }
        return false;
    }

    static bool IsLoose(const WorldState& world, int i) {
        return world.GetTileId(i) != TileId::Empty_1x1 && world.GetTileState(i) != TileState::Connected;
    }

    static void Refresh(WorldState& world) {
        for (int i = 0; i < world.TileCount(); ++i)
            world.SetTileState(i, TileState::None);
        for (int i = 0; i < world.TileCount(); ++i) {
            if (TileManager::StaticTile(world.GetTileId(i)))
                Fill(world, i % world.Width(), i / world.Width());
        }
    }

    static void Fill(WorldState& world, int x, int y) {
        // The bounds are tested first, because (-1, 2) in a grid 10 wide would give index 19, a
        // cell of the row below. Connected tiles end the recursion, and the loop itself takes the
        // downward direction.
        for (; world.Contains(x, y) && IsLoose(world, x + y * world.Width()); --y) {
            world.SetTileState(x, y, TileState::Connected);
            Fill(world, x + 1, y);
            Fill(world, x, y + 1);
            Fill(world, x - 1, y);
        }
    }

    float Relative(int offset) const { return static_cast<float>(offset) / static_cast<float>(_unit); }

    void Remove(WorldState& world, int i) const {
        const TileId id = world.GetTileId(i);
        world.SetTileId(i, TileId::Empty_1x1);
        TileDestroyed(i % world.Width(), i / world.Width(), id);
    }

    void Sink(WorldState& world, int i) const {
        world.SetTileOffset(i, static_cast<std::uint8_t>(world.GetTileOffset(i) + 1));
        TileCollapsed(i % world.Width(), i / world.Width(), world.GetTileId(i), Relative(world.GetTileOffset(i)));
    }

    void Check(WorldState& world, int i) const {
        const int x = i % world.Width();
        const int y = i / world.Width();
        const TileId id = world.GetTileId(i);
        const int offset = world.GetTileOffset(i);
        // The bottom row has nothing to land on, so a falling tile is removed at its first check
        // there.
        if (y == 0) {
            Remove(world, i);
        } else if (world.GetTileId(x, y - 1) != TileId::Empty_1x1 && world.GetTileOffset(x, y - 1) != offset) {
            // The tile below has another offset, so it is not sinking in step and this one lands
            // on it. Equal offsets mean that both fall together.
            world.SetTileState(i, TileState::Connected);
            world.SetTileOffset(i, 0);
            TileCollapsed(x, y, id, 0);
        } else if (offset >= _unit) {
            // With a unit of 8, offset 8 becomes 0 in the cell below.
            world.MoveTileDown(x, y);
            world.SetTileOffset(x, y - 1, static_cast<std::uint8_t>(offset - _unit));
            TileMovedDown(x, y, id);
            TileCollapsed(x, y - 1, id, Relative(offset - _unit));
        }
    }

    int _unit;
    float _gravity;
    float _elapsed = 0;
};

} // namespace TilePhysics

/*
 * Measures what one 60 Hz update costs while a slab of tiles falls, for two engines run through
 * the same template. The slab is cut loose once, before timing starts, and that world is kept as a
 * snapshot. The timed loop then advances a copy of it and goes back to the snapshot before the
 * slab can land. The engine's callbacks only count events, reported as an average per iteration.
 */
#include "terrain/tilephysics/physic_engine.h"

#include "support/two_pass_engine.h"

#include <benchmark/benchmark.h>

namespace TilePhysics {
namespace {

constexpr int Side = 128;
constexpr int GroundHeight = 32;
constexpr int SlabSide = 13; // 169 cells: 1% of the grid.
constexpr int SlabBottom = Side - SlabSide;
constexpr float FrameMilliseconds = 1000.f / 60;
constexpr int FramesInTheAir = 600;

/// Solid ground, and high above it a slab that hangs from one tile.
WorldState SlabOverGround() {
    WorldState world(Side, Side);
    for (int index = 0; index < Side * GroundHeight; ++index)
        world.SetTileId(index, index < Side ? TileId::RedStone_1x1 : TileId::BlueStone_1x1);
    // This red tile and the blue one beside it carry the slab, so destroying the blue one at x = 1
    // cuts the slab off.
    world.SetTileId(0, SlabBottom, TileId::RedStone_1x1);
    world.SetTileId(1, SlabBottom, TileId::BlueStone_1x1);
    for (int y = SlabBottom; y < Side; ++y) {
        for (int x = 2; x < 2 + SlabSide; ++x)
            world.SetTileId(x, y, TileId::BlueStone_1x1);
    }
    return world;
}

/// One frame at 60 frames a second while the slab falls.
template <class Engine>
void CollapseFrame(benchmark::State& state) {
    std::int64_t events = 0;
    Engine engine(128, 1);
    engine.TileCollapsed = [&](int, int, TileId, float) { ++events; };
    engine.TileMovedDown = engine.TileDestroyed = [&](int, int, TileId) { ++events; };

    WorldState cutLoose = SlabOverGround();
    engine.Initialize(cutLoose);
    engine.Destroy(cutLoose, 1, SlabBottom);
    engine.Update(cutLoose, 0);

    WorldState world = cutLoose;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // 600 frames of 1000/60 ms make 10 seconds of falling between restores.
        if (++frame % FramesInTheAir == 0)
            world = cutLoose;
        // A true result ends the run as an error, since later frames would no longer time a fall.
        if (engine.Update(world, FrameMilliseconds)) {
            state.SkipWithError("The slab has landed");
            break;
        }
    }
    state.counters["events"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}

BENCHMARK(CollapseFrame<TwoPassEngine>)->Unit(benchmark::kMicrosecond);
BENCHMARK(CollapseFrame<PhysicEngine>)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace TilePhysics

/*
 * Checks the engine that computes falling tiles on a plain grid, without any scene. A simulation
 * owns a world, an engine and the list of events which the engine reports through its callbacks;
 * tests destroy cells, advance time and compare events or tiles. Destroying only asks for a
 * removal, which `Update` carries out, and `Update` returns true once nothing is falling any more.
 * The fast engine is also run side by side with a plainer one on random worlds.
 */
#include "terrain/tilephysics/physic_engine.h"

#include "support/two_pass_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>

namespace TilePhysics {
namespace {

constexpr TileId Stone = TileId::BlueStone_1x1;
constexpr TileId Bedrock = TileId::RedStone_1x1;

/// Kind ('c'ollapsed, 'm'oved, 'd'estroyed), x, y, tile, offset.
using Event = std::tuple<char, int, int, TileId, float>;

/// An initialised engine with its world and a record of its events.
template <class Engine = PhysicEngine>
struct Simulation {
    // The callbacks are set before `Initialize`, since loading already reports the unsupported
    // tiles it removes. They capture `this`, so a simulation must stay where it was built: a copy
    // would go on writing to the first one's list.
    explicit Simulation(WorldState world, std::uint8_t unit = 128, float gravity = 1)
        : World(std::move(world)), Physics(unit, gravity) {
        Physics.TileCollapsed = [this](int x, int y, TileId id, float by) { Events.emplace_back('c', x, y, id, by); };
        Physics.TileMovedDown = [this](int x, int y, TileId id) { Events.emplace_back('m', x, y, id, 0.f); };
        Physics.TileDestroyed = [this](int x, int y, TileId id) { Events.emplace_back('d', x, y, id, 0.f); };
        Physics.Initialize(World);
    }

    void Destroy(int x, int y) { Physics.Destroy(World, x, y); }
    bool Update(float time) { return Physics.Update(World, time); }

    WorldState World;
    Engine Physics;
    std::vector<Event> Events;
};

using Rows = std::vector<std::string>;

/// Top row first; 'R' is static and '#' is not.
WorldState Parse(const Rows& rows) {
    WorldState world(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    // Row 0 is the lowest, so the first string goes to `Height() - 1`.
    int y = world.Height();
    for (const std::string& row : rows) {
        --y;
        for (int x = 0; const char mark : row)
            world.SetTileId(x++, y, mark == 'R' ? Bedrock : mark == '#' ? Stone : TileId::Empty_1x1);
    }
    return world;
}

bool SameTiles(const WorldState& world, const Rows& rows) {
    // The low byte of a word holds the tile; offset and state lie above it and are left out of the
    // comparison.
    const auto id = [](std::int32_t word) { return word & 0xFF; };
    return std::ranges::equal(world.TileData(), Parse(rows).TileData(), {}, id, id);
}

TEST(PhysicEngineTest, UnsupportedTilesAreRemovedAtLoadAndOverhangsStay) {
    // The stone at (1, 1) has nothing below it but stays, held by its neighbour at (0, 1). The one
    // at (2, 0) touches it only at a corner, which is no support.
    const Simulation sim(Parse({"##.#", "R.#."}));
    EXPECT_EQ(sim.Events, (std::vector<Event>{{'d', 2, 0, Stone, 0}, {'d', 3, 1, Stone, 0}}));
    EXPECT_TRUE(SameTiles(sim.World, {"##..", "R..."}));
}

TEST(PhysicEngineTest, ATileSinksStepByStepThenChangesRowAndLands) {
    Simulation sim(Parse({"#", "#", "R"}), 2);
    sim.Destroy(0, 1);
    // The tile is still in the grid, because the removal waits for the next update.
    EXPECT_EQ(sim.World.GetTileId(0, 1), Stone);

    EXPECT_FALSE(sim.Update(1));
    EXPECT_EQ(sim.Events.size(), 1u) << "a sub-step needs more than its own length of time";
    // With a unit of 2 a sub-step is half a cell, hence the offsets 0.5 and 1. A full cell is
    // followed by the move to the next row, where the offset starts again at 0, and the last 0
    // puts the tile to rest.
    EXPECT_TRUE(sim.Update(2.5f));
    EXPECT_EQ(sim.Events, (std::vector<Event>{{'d', 0, 1, Stone, 0},
                                              {'c', 0, 2, Stone, 0.5f},
                                              {'c', 0, 2, Stone, 1},
                                              {'m', 0, 2, Stone, 0},
                                              {'c', 0, 1, Stone, 0},
                                              {'c', 0, 1, Stone, 0.5f},
                                              {'c', 0, 1, Stone, 0}}));
}

TEST(PhysicEngineTest, ColumnsFallOnTheirOwnAndNothingBreaksMeanwhile) {
    Simulation sim(Parse({"##.", "###", "#..", "#..", "RR."}));
    // Bedrock cannot be destroyed, so this call changes nothing.
    sim.Destroy(0, 0);
    sim.Destroy(0, 2);
    EXPECT_FALSE(sim.Update(10));
    // The tiles above are still falling, so this call is dropped as well. Otherwise column 0 would
    // end with two stones instead of three.
    sim.Destroy(0, 1);
    EXPECT_TRUE(sim.Update(1000));
    // Column 0 sinks one row and column 1 two rows. Column 2 has no ground at all, so its stone is
    // gone.
    EXPECT_TRUE(SameTiles(sim.World, {"...", "#..", "##.", "##.", "RR."}));
}

TEST(PhysicEngineTest, MatchesThePlainFormEventForEventOnRandomWorlds) {
    std::mt19937 random(1);
    // Takes the remainder of the generator's own numbers instead of using a standard distribution,
    // whose results may differ between library implementations.
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    std::ptrdiff_t moves = 0;
    for (int round = 0; round < 200; ++round) {
        WorldState world(3 + below(14), 3 + below(14));
        for (int i = 0; i < world.TileCount(); ++i)
            world.SetTileId(i, below(40) == 0 ? Bedrock : below(3) > 0 ? Stone : TileId::Empty_1x1);
        // Units run through the powers of two from 1 to 128, and gravity from 0.5 to 2 in steps of
        // a half.
        const auto unit = static_cast<std::uint8_t>(1 << below(8));
        const float gravity = 0.5f * static_cast<float>(1 + below(4));
        Simulation fast(world, unit, gravity);
        Simulation<TwoPassEngine> plain(world, unit, gravity);
        for (int frame = 0; frame < 60; ++frame) {
            for (int blasts = below(4); blasts > 0; --blasts) {
                const int x = below(world.Width());
                const int y = below(world.Height());
                fast.Destroy(x, y);
                plain.Destroy(x, y);
            }
            const float time = static_cast<float>(below(400)) / 10;
            ASSERT_EQ(fast.Update(time), plain.Update(time)) << "round " << round;
            // Here whole words are compared, so offsets and states must agree too, not just the
            // tiles.
            ASSERT_TRUE(std::ranges::equal(fast.World.TileData(), plain.World.TileData())) << "round " << round;
        }
        ASSERT_EQ(fast.Events, plain.Events) << "round " << round;
        moves += std::ranges::count(fast.Events, 'm', [](const Event& event) { return std::get<0>(event); });
    }
    // Makes sure that enough tiles changed rows for the comparison to mean something.
    EXPECT_GT(moves, 1000);
}

TEST(PhysicEngineTest, AHugeSolidWorldDoesNotOverflowTheStack) {
    WorldState world(1024, 1024);
    // All of the 1048576 cells hang on the single bedrock in the corner. A search that called
    // itself for each neighbour could go about as deep as there are cells.
    for (int i = 0; i < world.TileCount(); ++i)
        world.SetTileId(i, i == 0 ? Bedrock : Stone);
    const Simulation sim(std::move(world));
    EXPECT_TRUE(sim.Events.empty());
    EXPECT_EQ(sim.World.GetAllocatedSize(), std::pair(1023, 1023));
}

TEST(WorldStateTest, PacksItsFieldsAndRefusesCellsOutside) {
    WorldState world(3, 2);
    world.SetTileId(2, 1, Stone);
    world.SetTileOffset(2, 1, 0xFE);
    world.SetTileState(2, 1, TileState::Collapsed);
    // Cell (2, 1) in a world three wide has index 1 * 3 + 2 = 5. The word holds the state 3 in its
    // top byte, the offset FE in the second lowest and the tile 4 in the lowest.
    EXPECT_EQ(world.TileData()[5], 0x0300FE04);
    EXPECT_THROW(world.GetTileId(3, 0), std::out_of_range);
    EXPECT_THROW(world.GetTileId(-1), std::out_of_range);
    // The row below row 0 is outside, so the move is refused although the cell itself exists.
    EXPECT_THROW(world.MoveTileDown(0, 0), std::out_of_range);
}

TEST(TileManagerTest, SortsTheKindsByNumberAndName) {
    TileManager tiles;
    tiles.Initialize();
    for (int n = 0; n < TileIdCount; ++n) {
        const auto id = static_cast<TileId>(n);
        SCOPED_TRACE(NameOf(id));
        EXPECT_EQ(tiles.StaticTile(id), NameOf(id).find("Red") != std::string_view::npos);
        // The kinds lie in unbroken ranges of numbers, so inserting a new one in the middle shifts
        // the limits tested here.
        EXPECT_EQ(tiles.SingleTile(id), n <= 36);
        EXPECT_EQ(tiles.LeftTile(id), n >= 37 && n <= 60);
        EXPECT_EQ(tiles.RightTile(id), n >= 61 && n <= 84);
        EXPECT_EQ(tiles.TopTile(id), n >= 85 && n <= 93);
        EXPECT_EQ(tiles.BottomTile(id), n >= 94);
    }
    EXPECT_TRUE(tiles.FlipHorizontally(TileId::Left_GreenStairs_2x1_ToLeft));
    EXPECT_FALSE(tiles.FlipHorizontally(TileId::Left_GreenStairs_2x1_ToRight));
}

} // namespace
} // namespace TilePhysics

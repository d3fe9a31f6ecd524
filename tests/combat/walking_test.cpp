/*
 * Walks wizards over drawn terrain by pushing the stick sideways, and checks where they end up and
 * how long it takes. A cell is 2 units wide, so column 0 has its middle at x = 1, and the top of
 * the lowest row is at y = 2. The goals give the place of the feet.
 */
#include "combat/character/ground_check.h"
#include "engine/render/animator.h"
#include "support/arena_test.h"

namespace Halvik::Testing {
namespace {

class WalkingTest : public ArenaTest {
protected:
    /// Pushes the stick that way until the wizard is there, and lets go. Whether it then stands at that height.
    testing::AssertionResult WalksTo(Vector2 goal, Seconds limit, float push = 1) {
        const PlayerProfile& walker = CurrentPlayer();
        const float side = goal.x > PositionOf(walker).x ? 1 : -1;
        HoldStick({side * push, 0});
        // Multiplying by the side lets one comparison serve both directions. The result of the
        // wait is ignored: running out of time shows up as a wrong place below.
        RunUntil([&] { return (PositionOf(walker).x - goal.x) * side >= 0; }, limit);
        ReleaseStick();
        RunFor(0.5s);
        if (Distance(PositionOf(walker), goal) < 0.5f && PartOf<GroundCheck>(walker).IsGrounded())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it got to " << testing::PrintToString(PositionOf(walker));
    }
};

TEST_F(WalkingTest, CrossesALevelAtFullSpeedWithoutCatchingOnASeam) {
    StartArena({"a...........................b...........", "##<><>###<>#RR###<><><>######<>#########",
                "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR"});
    // Friction takes a little off every step.
    constexpr Seconds AtFullSpeed{78 / (0.92 * WalkingSpeed)};
    // The way is 78 units, from x = 1 to x = 79, and the limit allows for 92 percent of full
    // speed.
    EXPECT_TRUE(WalksTo({79, 4}, AtFullSpeed));
    EndTurn();

    // How far the stick is pushed makes no difference.
    Place(CurrentPlayer(), {79, 4});
    EXPECT_TRUE(WalksTo({1, 4}, AtFullSpeed, 0.3f));
    EXPECT_LT(PartOf<Animator>(CurrentPlayer()).Object().LocalScale().x, 0);
}

TEST_F(WalkingTest, GoesUpAndDownStairsBothWaysAndCanStopOnThem) {
    StartArena({"..../##`.....", ".a./####`..b.", "RRRRRRRRRRRRR"});
    EXPECT_TRUE(WalksTo({12, 6}, 3s));
    EXPECT_TRUE(WalksTo({21, 2}, 3s));
    EXPECT_TRUE(WalksTo({12, 6}, 3s));
    EXPECT_TRUE(WalksTo({3, 2}, 3s));

    // Two ramps join at x = 8, so the wizard stops on a slope and must not slide in the next two
    // seconds.
    EXPECT_TRUE(WalksTo({8, 4.25f}, 2s));
    const Vector2 halt = PositionOf(CurrentPlayer());
    RunFor(2s);
    EXPECT_THAT(PositionOf(CurrentPlayer()), IsNear(halt, 0.05f));
}

TEST_F(WalkingTest, ClimbsAWallFromEitherSideAndGetsOntoIt) {
    StartArena({"..........###....", "..........###....", ".a.###....###..b.", "RRRRRRRRRRRRRRRRR"});
    const struct {
        Vector2 From;
        Vector2 Top;
    } climbs[] = {{{3, 2}, {8, 4}}, {{15, 2}, {10, 4}}, {{17, 2}, {22, 8}}, {{29, 2}, {24, 8}}};
    // The stick is pushed sideways alone; against a wall this has to carry the wizard up, 2 units
    // at the first block and 6 at the second.
    for (const auto& climb : climbs) {
        Place(CurrentPlayer(), climb.From);
        EXPECT_TRUE(WalksTo(climb.Top, 4s)) << "from x = " << climb.From.x;
    }
}

TEST_F(WalkingTest, GetsOutOfAHoleOneCellWide) {
    StartArena({".......b", "##.#####", "##a#####", "RRRRRRRR"});
    EXPECT_TRUE(WalksTo({8, 6}, 4s));
    Place(CurrentPlayer(), {5, 2});
    EXPECT_TRUE(WalksTo({2, 6}, 4s));
}

} // namespace
} // namespace Halvik::Testing

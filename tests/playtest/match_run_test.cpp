/*
 * Plays a whole match on each multiplayer level for several player settings and checks the report
 * for errors, casts out of turn and overlong turns. A second test checks that the digest of a
 * match depends on its seed and on nothing left over from an earlier match.
 */
#include "playtest/match_run.h"

#include <gmock/gmock.h>

namespace Halvik::Testing {
namespace {

class WholeMatch : public testing::TestWithParam<int> {};

TEST_P(WholeMatch, EndsCleanlyOnEveryLevel) {
    // The seed is raised before its first use: the first level gets 2 and all spells, the second 3
    // and not all, and so on in turn. It starts over for each parameter.
    for (std::uint64_t seed = 1; const std::string& level : MultiplayerLevelNames()) {
        const bool allSpells = ++seed % 2 == 0;
        const MatchReport report = RunMatch({level, GetParam(), seed, allSpells});
        SCOPED_TRACE(report.ToJsonLine());
        EXPECT_TRUE(report.IsClean()) << testing::PrintToString(report.Errors);
        EXPECT_EQ(report.Figures.OutOfTurnCasts, 0);
        EXPECT_LE(report.Figures.LongestTurn, 37s);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, WholeMatch, testing::Values(2, 3, 4, -2, -3, -4));

// Seed 5 is played again after seed 6, so state that leaks from one match into the next would show
// up as a different digest.
TEST(Playtest, ASeedRepeatsItsMatchAndAnotherPlaysADifferentOne) {
    const auto digestOf = [](std::uint64_t seed) { return RunMatch({"twin_keeps", -3, seed, true}).Digest; };
    const std::string first = digestOf(5);
    EXPECT_NE(digestOf(6), first);
    EXPECT_EQ(digestOf(5), first);
}

} // namespace
} // namespace Halvik::Testing

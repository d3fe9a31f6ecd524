/*
 * Lets the monkey loose for 360 s of game time per seed and wants no errors, intact terrain and
 * more than five turns.
 */
#include "playtest/monkey_run.h"

#include <gmock/gmock.h>

namespace Halvik::Testing {
namespace {

using MonkeyTest = testing::TestWithParam<std::uint64_t>;

TEST_P(MonkeyTest, GetsThroughMatchesAndBreaksNothing) {
    const MonkeyReport report = RunMonkey({.Seed = GetParam(), .GameTime = 360s});
    EXPECT_THAT(report.Errors, testing::IsEmpty());
    EXPECT_EQ(report.TerrainMismatches, 0);
    EXPECT_GT(report.Turns, 5);
}

// Seed 1 is odd and gets the fresh save; 6 is even and divisible by three, so it gets the finished
// tutorial and the whole deck.
INSTANTIATE_TEST_SUITE_P(FreshSaveAndWholeDeck, MonkeyTest, testing::Values(1, 6));

} // namespace
} // namespace Halvik::Testing

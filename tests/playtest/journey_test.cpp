/*
 * Plays a first journey on an empty folder and up to five more on the save it leaves, to check
 * that progress carries over. Between journeys, ProgressIn starts the game on the same folder and
 * reads the chest index and shard counts through the game's own save. The order matters, as each
 * journey is compared with the progress before it.
 */
#include "playtest/journey.h"

#include "match/progression/shard_progress.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Lt;
using testing::Not;

struct Progress {
    int ChestIndex = 0;
    std::map<std::string, int> Shards;
};

Progress ProgressIn(const TemporaryFolder& folder) {
    GameHarness game({.DataFolder = folder.Path()});
    game.Launch();
    Progress progress{.ChestIndex = game.Save().GetValue(Game::ChestIndexKey, 0)};
    for (const ShardData& entry : game.Save().GetValue<std::vector<ShardData>>(Game::ShardProgressKey))
        progress.Shards[entry.ID] = entry.CurrentShards;
    return progress;
}

TEST(JourneyTest, LeadsFromTheFirstStartToAnUnlockedSpellInHand) {
    const TemporaryFolder folder;
    const JourneyReport first = RunJourney({.DataFolder = folder.Path(), .Seed = 1});
    ASSERT_THAT(first.Errors, IsEmpty());
    EXPECT_EQ(first.TutorialLevels, 3);
    EXPECT_EQ(first.TutorialWins, 3);
    EXPECT_THAT(first.TutorialTimes, Each(Lt(100s)));
    EXPECT_EQ(first.Chests, 2) << "one for the tutorial and one for the duel";
    EXPECT_THAT(first.CardsDealt, Not(Contains("shield")));

    // Not const, because operator[] may insert: a spell without an entry reads as 0 and fails the
    // check below.
    Progress before = ProgressIn(folder);
    EXPECT_EQ(before.ChestIndex, 2);
    EXPECT_GT(before.Shards["shield"], 0);

    bool shieldWasDealt = false;
    // The seed decides which cards are dealt, so seeds 2 to 6 get a try each until a shield turns
    // up.
    for (std::uint64_t seed = 2; seed <= 6 && !shieldWasDealt; ++seed) {
        const JourneyReport next = RunJourney({.DataFolder = folder.Path(), .Seed = seed});
        ASSERT_THAT(next.Errors, IsEmpty());
        EXPECT_EQ(next.TutorialLevels, 0);
        EXPECT_EQ(next.Chests, 1);

        Progress after = ProgressIn(folder);
        EXPECT_EQ(after.ChestIndex, before.ChestIndex + 1);
        // With the loop below, this means that no count fell and at least one rose or was added.
        EXPECT_NE(after.Shards, before.Shards);
        for (const auto& [spell, shards] : before.Shards)
            EXPECT_GE(after.Shards[spell], shards) << spell;
        before = after;
        shieldWasDealt = next.CardsDealt.contains("shield");
    }
    EXPECT_TRUE(shieldWasDealt);
}

} // namespace
} // namespace Halvik::Testing

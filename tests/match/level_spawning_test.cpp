#include "contracts/game.h"
#include "match/levels/level_template.h"
#include "scenes/content/level_content.h"
#include "support/drawn_level.h"
#include "support/match_test.h"

#include <set>

namespace Halvik::Testing {
namespace {

class LevelSpawningTest : public MatchTest {
protected:
    /// Its spawn points lie far enough apart to tell where anyone started.
    inline static const LevelMap Level = Drawn({"....a.......b.......c.......d....", std::string(33, 'R')});

    /// Starts the game afresh on the level, and waits until its characters are there.
    void Load(int players, bool tutorial = false) {
        Restart();
        LoadMatch("flat", {.players = players, .editLevel = [tutorial](LevelPlan& plan, GameContent&) {
                               plan.Map.Size = Level.Size;
                               plan.Map.Cells = Level.Cells;
                               plan.Map.SpawnPoints = Level.SpawnPoints;
                               plan.Tutorial = tutorial;
                           }});
        ASSERT_TRUE(RunUntil([] { return !Match().GetAllPlayers().empty(); }, 1s));
    }

    static SceneObject& LevelObject() { return FindComponents<LevelTemplate>().at(0)->Object(); }

    /// The letter of the spawn point that each character started on, in turn order.
    static std::string SpawnPointsTaken() {
        std::string taken;
        for (const auto& player : Match().GetAllPlayers()) {
            const float x = PositionOf(*player).x;
            const auto nearest =
                std::ranges::min_element(Level.SpawnPoints, {}, [x](Vector2 point) { return std::abs(point.x - x); });
            taken += static_cast<char>('a' + (nearest - Level.SpawnPoints.begin()));
        }
        return taken;
    }
};

TEST_F(LevelSpawningTest, TheNumberOfPlayersSaysWhoSpawnsAndEachGetsItsOwnCamera) {
    const std::vector<std::string> fourHumans{"Blue", "Red", "Green", "Yellow"};
    const std::vector<std::string> oneAgainstThree{"Blue", "Red computer", "Green computer", "Yellow computer"};
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {-2, {"Blue", "Red computer"}},
        {-3, {"Blue", "Red computer", "Green computer"}},
        {-4, oneAgainstThree},
        {2, {"Blue", "Red"}},
        {3, {"Blue", "Red", "Green"}},
        {4, fourHumans},
        {0, fourHumans},
        {1, fourHumans},
        {5, fourHumans},
        {-1, oneAgainstThree},
        {-5, oneAgainstThree},
    };
    for (const auto& [players, characters] : cases) {
        SCOPED_TRACE(players);
        Load(players);
        std::vector<std::string> spawned;
        std::set<const SceneObject*> ownCameras;
        for (const auto& player : Match().GetAllPlayers()) {
            spawned.push_back(player->PlayerName() + (player->IsBot() ? " computer" : ""));
            EXPECT_EQ(player->PlayerTransform()->HasTag(Game::EnemyTag), player->IsBot()) << player->PlayerName();
            ownCameras.insert(&player->PlayerCamera()->Object());
        }
        EXPECT_EQ(spawned, characters);
        EXPECT_EQ(FindObjectsWithTag(Game::PlayerTag).size() + FindObjectsWithTag(Game::EnemyTag).size(),
                  characters.size());

        std::set<const SceneObject*> levelCameras;
        for (const auto& child : LevelObject().Children()) {
            if (child->Name() == "Character_VirtualCamera")
                levelCameras.insert(&*child);
        }
        EXPECT_EQ(ownCameras.size(), characters.size());
        EXPECT_EQ(ownCameras, levelCameras) << "the characters' cameras, and those of that name under the level";
    }
}

TEST_F(LevelSpawningTest, EveryLoadDealsTheSpawnPointsAfresh) {
    // Twelve loads with Blue on the same one of four points would come about once in four million runs.
    std::set<char> bluesPoints;
    for (int load = 0; load < 12; ++load) {
        Load(-4);
        const std::string taken = SpawnPointsTaken();
        EXPECT_THAT(taken, testing::UnorderedElementsAre('a', 'b', 'c', 'd'));
        bluesPoints.insert(taken.front());
    }
    EXPECT_GT(bluesPoints.size(), 1u);
}

TEST_F(LevelSpawningTest, ATutorialKeepsItsSpawnPointsInOrder) {
    // A shuffle would put Blue and Red on a and b in one load of twelve.
    for (int load = 0; load < 6; ++load) {
        Load(4, true);
        EXPECT_EQ(SpawnPointsTaken(), "ab");
    }
}

} // namespace
} // namespace Halvik::Testing

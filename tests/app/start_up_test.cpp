/*
 * Starts the whole game under a harness and checks which scene it reaches, with no save, a fresh
 * save, broken saves and a folder that cannot be written. Later tests leave the game out and load
 * content from a temporary folder, where one wrong value at a time has to produce an error naming
 * its file and field.
 */
#include "engine/content/content_node.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "scenes/content/game_content.h"
#include "support/game_test.h"

#include <filesystem>

namespace Halvik::Testing {
namespace {

using namespace Vexlings;
using StartUpTest = GameTest;
using testing::HasSubstr;

TEST_F(StartUpTest, AFirstStartPlaysTheSplashStartsAnalyticsAndOpensTheTutorial) {
    Launch();
    // Brackets the start of analytics: not yet at 1.4 seconds, done by 2.4, and still in the
    // start-up scene. The change to the tutorial has to follow within another 0.2 seconds.
    RunFor(1.4s);
    EXPECT_EQ(CountLogged("[GameAnalytics] initialize"), 0);
    RunFor(1s);
    EXPECT_EQ(CountLogged("[GameAnalytics] initialize"), 1);
    EXPECT_EQ(ActiveSceneIndex(), SceneIndex::StartUp);
    EXPECT_TRUE(RunUntilScene(SceneIndex::Gameplay, 0.2s));
    // The raw device id must not show up in the log.
    EXPECT_EQ(CountLogged(DeviceUniqueIdentifier()), 0);
}

TEST_F(StartUpTest, WhatIsSavedJustBeforeQuittingDecidesTheNextStart) {
    LaunchPastSplash();
    // Neither value is forced to disk and the restart follows at once, so they survive only if
    // quitting writes what is pending.
    Save().SetValue(Game::TutorialLevelIndex, 1);
    Save().SetValue(Game::TutorialPlayedKey, true);
    Relaunch();

    EXPECT_EQ(ActiveSceneIndex(), SceneIndex::MainMenu);
    EXPECT_EQ(CountLogged("Save data valid: True"), 1);
    EXPECT_NEAR(Save().GetValue("TotalPlaytime", 0.0f), 2.5f, 0.2f);
}

TEST(StartUp, SurvivesNonsenseUnderEveryKey) {
    // Covers null, a word, both ends of the 32-bit integer range, a number near the float limit,
    // an array that never closes and an object. With two tutorial states each, that makes fourteen
    // launches.
    for (const std::string value : {"null", "\"word\"", "-2147483648", "2147483647", "3e38", "[[[[", "{}"}) {
        for (const bool tutorialPlayed : {false, true}) {
            // Made anew in each round, so no round sees the saves or errors of another.
            GameHarness game;
            GameHarness::SaveTable table;
            for (const char* key : {Game::PlayerCoins, Game::ShardProgressKey, Game::ChestIndexKey,
                                    Game::TutorialLevelIndex, Game::PERMANENT_STAT_TIERS, "TotalPlaytime", "_v"})
                table[key] = value;
            // In the false round the tutorial flag is nonsense as well. It has to be read as not
            // played, which leads to the tutorial instead of the menu.
            table[Game::TutorialPlayedKey] = tutorialPlayed ? "true" : value;
            game.WriteSaveFile(table);
            game.LaunchPastSplash();
            game.RunFor(1s);

            EXPECT_EQ(game.ActiveSceneIndex(), tutorialPlayed ? SceneIndex::MainMenu : SceneIndex::Gameplay) << value;
            // Errors are allowed but not required, since this matcher also accepts an empty list.
            // What counts is that each one carries the game's own prefix.
            EXPECT_THAT(game.TakeErrors(), testing::Each(testing::StartsWith("HALVIK LITE: "))) << value;
        }
    }
}

TEST(StartUp, PlaysOnWithoutAUsableDataFolder) {
    // The parent is a device and not a folder, so nothing can be created beneath it.
    GameHarness game({.DataFolder = "/dev/null/saves"});
    game.LaunchPastSplash();
    game.Relaunch();

    // The game was restarted, but nothing could be kept, so it opens the tutorial again.
    EXPECT_EQ(game.ActiveSceneIndex(), SceneIndex::Gameplay);
    const auto errors = game.TakeErrors();
    // Checked separately because the matcher below would also pass with no errors at all.
    EXPECT_FALSE(errors.empty());
    EXPECT_THAT(errors, testing::Each(testing::StartsWith("HALVIK LITE: Cannot write /dev/null/saves/")));
}

TEST(StartUp, BadContentIsNamedByFileAndField) {
    // Sound is text found in the shipped file, Broken is what replaces it, and Message is part of
    // the expected error. Many rows cut the text off just before the value: adding a minus sign
    // after "hp": turns whatever number follows negative, so the row does not depend on the
    // number.
    const struct {
        std::string File, Sound, Broken, Message;
    } cases[] = {
        {"settings.json", "\"saveHashKey\": ", "\"saveHashKey\": 1", "settings.json: saveHashKey: must be"},
        {"settings.json", "\"sky\": \"", "\"sky\": \"no_", "settings.json: splash.sky: must be"},
        {"analytics.json", "\"facebook\"", "\"other\"", "analytics.json: facebook: is missing"},
        {"characters.json", "\"hp\": ", "\"hp\": -", "characters.json: wizard.hp: must be"},
        {"characters.json", "\"waypointReach\": ", "\"waypointReach\": -", "computer.waypointReach: must be"},
        {"levels.json", "\"mass\": 2", "\"mass\": 0", "levels.json: keg.mass: must be"},
        {"levels.json", "\"skillDrops\"", "\"drops\"", "levels.json: skillDrops: is missing"},
        {"stats.json", "\"Range\"", "\"Reach\"", "stats.json: stats: lacks the stat Range"},
        {"stats.json", "\"Range\"", "\"Heal\"", "id: is defined twice"},
        {"demo_level.json", "\"islands\"", "\"isles\"", "demo_level.json: islands: is missing"},
        {"upgrades.json", "\"Attack\"", "\"Magic\"", "upgrades.json: upgradeOrder[0].type: must be one of"},
        {"lessons.json", R"("spell": "spark")", R"("spell": "meteor")", "spell: is not in the level's hand"},
        {"lessons.json", R"("spell": "spark")", R"("spell": "fireball")", "spell: costs more mana than the first"},
        {"lessons.json", "endTurn", "waitForTurnEnd", "lessons.json: tutorial_1: needs a lesson for turn 1"},
    };
    // The edits are made on a copy, so the game's real content stays untouched.
    const TemporaryFolder copy;
    std::filesystem::copy(Harness::GameContentFolder(), copy.Path(), std::filesystem::copy_options::recursive);
    for (const auto& [file, sound, broken, message] : cases) {
        const std::string path = copy.Path() + "/" + file;
        const std::string text = Files::Read(path);
        // Replaces the first match in a copy of the text. If a row's text is no longer in the
        // file, the search finds nothing and replace throws, so an outdated row cannot pass
        // unnoticed.
        Files::Replace(path, std::string(text).replace(text.find(sound), sound.size(), broken));
        const Harness harness({.ContentFolder = copy.Path()});
        EXPECT_THAT(GameContent::Load, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
        // Put back so that the next row meets one broken value and not two; several rows edit the
        // same file.
        Files::Replace(path, text);
    }
}

TEST(StartUp, ChestsMayHoldOnlySpellsOfTheCatalogue) {
    const TemporaryFolder folder;
    const Harness harness({.ContentFolder = folder.Path()});
    Files::Replace(folder.Path() + "/rewards.json", R"({"chests": [{
        "firstPlace": [{"spell": "bomb", "shards": 3}],
        "secondPlace": [{"spell": "bomb", "shards": 2}],
        "thirdPlace": [{"spell": "mine", "shards": 1}]}]})");
    // The catalogue knows the bomb but not the mine, so loading fails at the third place, and the
    // error gives the full path to it.
    AllSpells spells{{std::make_shared<WeaponData>(WeaponData{.Id = "bomb"})}};
    EXPECT_THAT([&] { LoadRewards(spells); },
                testing::ThrowsMessage<ContentError>(HasSubstr("rewards.json: chests[0].thirdPlace[0].spell: ")));

    // The same file loads once the mine is known. The reward must then point at the catalogue's
    // own entry, not at an equal copy.
    spells.SpellList.push_back(std::make_shared<WeaponData>(WeaponData{.Id = "mine"}));
    const ShardTiers chest = LoadRewards(spells)->ShardTiers.at(0);
    EXPECT_EQ(chest.SecondPlace.at(0).AmountGranted, 2);
    EXPECT_EQ(chest.ThirdPlace.at(0).SpellShardData, spells.SpellList[1]);
}

} // namespace
} // namespace Halvik::Testing

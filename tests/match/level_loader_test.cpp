/*
 * Follows a player through the tutorial levels, the menu and the multiplayer levels, and checks
 * that progress is read back from the save after a restart. StartUp builds the services, loader
 * and scenes; since Restart discards them, a test calls StartUp again after it. Tests ask the
 * loader for a scene and then call Shown, which runs the frame that makes the change visible.
 */
#include "match/levels/level_loader.h"

#include "contracts/game.h"
#include "framework/save/save_system_json.h"
#include "support/engine_test.h"

#include <set>

namespace Halvik::Testing {
namespace {

using namespace Vexlings;
using Lite::Utils::SaveSystemJson;

class LevelLoaderTest : public EngineTest {
protected:
    LevelLoaderTest() { StartUp(); }

    void StartUp() {
        SceneManager& scenes = SceneManager::Get();
        Save = scenes.PersistentScene().Services().BindNew<ISaveSystem, SaveSystemJson>(
            SaveSystemJson::Setup{.SaveCooldown = true});
        Save->InitSaveData();
        // The first list holds the tutorial levels, the second the multiplayer ones.
        Loader = SceneObject::Create("Loader").AddComponent<LevelLoader>(World({"first", "second"}),
                                                                         World({"keep", "bridge"}));
        for (const int index : {SceneIndex::StartUp, SceneIndex::MainMenu, SceneIndex::Gameplay})
            scenes.Register(index, "Scene", [](Scene&) {});
        scenes.Load(SceneIndex::StartUp);
        Step();
    }

    // Makes a world of levels that have a name but no content: the builder returns the level
    // object it was given.
    static std::shared_ptr<const WorldData> World(std::initializer_list<const char*> names) {
        auto world = std::make_shared<WorldData>();
        for (const char* name : names)
            world->LevelsInWorld.push_back({{name, [](SceneObject& level) -> SceneObject& { return level; }}});
        return world;
    }

    /// What the next frame shows: "splash", "menu" or the level's name.
    std::string Shown() {
        // The step lets a requested load take place before the active scene is read. The Gameplay
        // scene is registered empty, so the map is generated here, and its object is the last
        // root.
        Step();
        const Scene& scene = SceneManager::Get().ActiveScene();
        if (scene.BuildIndex() != SceneIndex::Gameplay)
            return scene.BuildIndex() == SceneIndex::MainMenu ? "menu" : "splash";
        Loader->GenerateMap();
        return scene.Roots().back()->Name();
    }

    Ref<ISaveSystem> Save;
    Ref<LevelLoader> Loader;
};

TEST_F(LevelLoaderTest, TheTutorialIsPlayedInOrderAcrossRestartsAndThenNeverAgain) {
    Loader->LoadGameScene();
    EXPECT_EQ(Shown(), "first");
    Loader->MoveToNextScene();
    EXPECT_EQ(Shown(), "second");

    Restart();
    StartUp();
    Loader->LoadGameScene();
    // Moving on stored the new position, so the restarted game resumes at the second level instead
    // of the first.
    EXPECT_EQ(Shown(), "second");
    Loader->MoveToNextScene();
    EXPECT_EQ(Shown(), "menu");
    EXPECT_EQ(CountLogged("Analytics event: Multiplayer:FTUELevelCompleted:1: 1"), 1);

    Restart();
    StartUp();
    Loader->LoadMultiplayerLevel(7);
    // 7 lies beyond a list of two, and gives its second level.
    EXPECT_EQ(Shown(), "bridge");
    Loader->MoveToNextScene();
    EXPECT_EQ(Shown(), "menu");
}

TEST_F(LevelLoaderTest, AStoredIndexOutsideTheListGivesTheNearestLevel) {
    // Valid indices are 0 and 1, so -5 gives the first level and 2 the second, with one message
    // for either.
    for (const auto& [stored, level] : std::map<int, std::string>{{-5, "first"}, {2, "second"}}) {
        Save->SetValue(Game::TutorialLevelIndex, stored);
        Restart();
        StartUp();
        Loader->LoadGameScene();
        EXPECT_EQ(Shown(), level);
    }
    EXPECT_EQ(CountLogged("There is no tutorial level"), 2);
}

TEST_F(LevelLoaderTest, TheSKeyStartsARandomLevelButNotFromTheSplash) {
    // With the tutorial marked as played, the random choice comes from the multiplayer levels.
    Save->SetValue(Game::TutorialPlayedKey, true);
    const auto pressS = [this] {
        PressKey(Key::S);
        Step();
        return Shown();
    };
    EXPECT_EQ(pressS(), "splash");

    Loader->LoadMainMenu();
    std::set<std::string> levels;
    // If both levels are equally likely, twenty presses would miss one of them about once in half
    // a million runs.
    for (int i = 0; i < 20; ++i)
        levels.insert(pressS());
    EXPECT_THAT(levels, testing::ElementsAre("bridge", "keep"));
}

} // namespace
} // namespace Halvik::Testing

/*
 * Plays a splash video beside a loader component and checks when the next scene is announced and
 * when it takes over. The fixture does the whole run in one call and keeps the announced load and
 * its time for the tests. A load stays pending until its AllowActivation is set, so a test can
 * look at the state before and after.
 */
#include "framework/bootstrap/scene_loader.h"

#include "framework/save/save_system_json.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using namespace Lite::Bootstrap;
using Lite::Utils::SaveSystemJson;

class SceneLoaderTest : public EngineTest {
protected:
    // Runs six seconds, longer than either video used here, so the announcement has come by the
    // time it returns.
    void StartSplash(Seconds videoLength, LoadSceneMode mode) {
        Scenes.PersistentScene().Services().BindNew<ISaveSystem, SaveSystemJson>(SaveSystemJson::Setup{});
        Scenes.Register(Vexlings::SceneIndex::Gameplay, "Gameplay", [](Scene&) {});
        SceneObject& splash = SceneObject::Create("Splash");
        auto& video = splash.AddComponent<AnimatedVideoPlayer>(videoLength, [](Seconds) {});
        splash.AddComponent<SceneLoader>(SceneLoader::Setup{.SplashScreenPlayer = video, .LoadSceneMode = mode})
            .OnSceneLoadStarted()
            .Subscribe(splash, [this](const std::shared_ptr<SceneLoad>& load, Seconds) {
                Load = load;
                AnnouncedAt.push_back(Time::Now().count());
            });
        RunFor(6s);
    }

    SceneManager& Scenes = SceneManager::Get();
    std::shared_ptr<SceneLoad> Load;
    std::vector<double> AnnouncedAt;
};

TEST_F(SceneLoaderTest, ALongVideoIsCutShortAndTheSceneWaitsForPermission) {
    StartSplash(5s, LoadSceneMode::Single);
    // The video lasts 5 s, yet the load is announced at 3 s; the 2 s video below is announced when
    // it ends.
    EXPECT_THAT(AnnouncedAt, testing::ElementsAre(testing::DoubleNear(3, 0.05)));
    EXPECT_EQ(Scenes.ActiveScene().BuildIndex(), Scene::NoBuildIndex);
}

TEST_F(SceneLoaderTest, AnAddedSceneBecomesTheActiveOne) {
    StartSplash(2s, LoadSceneMode::Additive);
    ASSERT_THAT(AnnouncedAt, testing::ElementsAre(testing::DoubleNear(2, 0.05)));
    Load->AllowActivation = true;
    Step();
    EXPECT_EQ(Scenes.ActiveScene().BuildIndex(), Vexlings::SceneIndex::Gameplay);
    EXPECT_TRUE(FindObject("Splash"));
}

} // namespace
} // namespace Halvik::Testing

/*
 * Checks what happens when something meant to exist once turns up again: a second service, a
 * component built anew by a scene load, a reused object name, a missing asset. The tests load the
 * same scene twice through LoadScene, or restart the engine, and then look at which object
 * survived. Logged messages are counted because they tell a first lookup from a repeated one.
 */
#include "engine/content/resources.h"
#include "framework/services/build_number_container.h"
#include "framework/services/only_one_instance_of_this_object.h"
#include "framework/services/service_locator.h"
#include "framework/services/singleton_component.h"
#include "support/engine_test.h"

namespace Halvik::Testing {

using namespace Lite::AntiPattern;

// Stands outside the unnamed namespace, so that its qualified name is plain
// Halvik::Testing::Jukebox, the name expected of the object made for it.
class Jukebox : public SingletonComponent<Jukebox> {};

namespace {

// The counterpart of Jukebox: it goes with its scene, and a duplicate takes its whole object
// along.
class Referee : public SingletonComponent<Referee> {
    bool IsPersistent() const override { return false; }
    DestroyStrategy MultipleInstanceDestroyStrategy() const override { return DestroyStrategy::WholeObject; }
};

class SingleInstanceTest : public EngineTest {
protected:
    void LoadScene(const SceneManager::Builder& build) {
        SceneManager::Get().Register(0, "Scene", build);
        SceneManager::Get().Load(0);
        Step();
    }
};

TEST_F(SingleInstanceTest, TheLocatorKeepsTheFirstServiceAndWarnsOfTheRest) {
    ServiceLocator& locator = ServiceLocator::Instance();
    Ref<SceneObject> found = SceneObject::Create("stale");
    EXPECT_FALSE(locator.TryGetService(found));
    // A failed lookup clears the reference passed in, so the stale object does not linger in it.
    EXPECT_FALSE(found);

    locator.RegisterService<SceneObject>(SceneObject::Create("first"));
    locator.RegisterService<SceneObject>(SceneObject::Create("second"));
    ASSERT_TRUE(locator.TryGetService(found));
    EXPECT_EQ(found->Name(), "first");
    EXPECT_EQ(CountLogged("Service of type Halvik::Engine::SceneObject not found!"), 1);
    EXPECT_EQ(CountLogged("Service of type Halvik::Engine::SceneObject already registered!"), 1);
}

TEST_F(SingleInstanceTest, ASingletonOutlastsLoadsAndIsMadeAgainUntilTheGameQuits) {
    const auto buildBoth = [](Scene& scene) {
        scene.CreateObject("Music").AddComponent<Jukebox>();
        scene.CreateObject("Referee").AddComponent<Referee>();
        scene.CreateObject("Second referee").AddComponent<Referee>();
    };
    LoadScene(buildBoth);
    const Ref<Jukebox> jukebox = Jukebox::Instance();
    const Ref<Referee> referee = Referee::Instance();
    LoadScene(buildBoth);
    // The second load builds another Jukebox, but the one from the first load is the one that
    // stays.
    EXPECT_THAT(FindComponents<Jukebox>(), testing::ElementsAre(jukebox));
    EXPECT_NE(FindObject("Music").Get(), &jukebox->Object());
    EXPECT_FALSE(referee);
    EXPECT_FALSE(FindObject("Second referee"));

    jukebox->Object().Destroy();
    Step();
    // With no Jukebox left, asking for the instance makes a new object named after the type.
    EXPECT_EQ(Jukebox::Instance()->Object().Name(), "<Halvik::Testing::Jukebox>");

    Runtime::Current().Quit();
    SceneManager::Get().PersistentScene().Clear();
    // After Quit the same request gives nothing, so no new object appears during shutdown.
    EXPECT_FALSE(Jukebox::Instance());
}

TEST_F(SingleInstanceTest, ANameIsTakenForGood) {
    const auto build = [](Scene& scene) { scene.CreateObject("Only").AddComponent<OnlyOneInstanceOfThisObject>(); };
    LoadScene(build);
    EXPECT_TRUE(FindObject("Only"));
    LoadScene(build);
    // The first object went with its scene, yet the newcomer is removed too: the name counts as
    // taken even when nobody bears it.
    EXPECT_FALSE(FindObject("Only"));
}

TEST_F(SingleInstanceTest, TheBuildNumberIsZeroWithoutItsAsset) {
    using Lite::Utils::BuildNumberContainer;
    EXPECT_EQ(BuildNumberContainer::Instance().BuildNumber(), 0);
    BuildNumberContainer::Instance();
    EXPECT_EQ(CountLogged("There's no build number container"), 1);

    // Two calls gave one warning, so the fallback is kept; the restart comes before the asset is
    // added so that the next call looks again.
    Restart();
    Resources::Add("Halvik/BuildNumber", std::make_shared<BuildNumberContainer>(12));
    EXPECT_EQ(BuildNumberContainer::Instance().BuildNumber(), 12);
}

} // namespace
} // namespace Halvik::Testing

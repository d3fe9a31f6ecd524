/*
 * Works the developer panel in the launched game as a user would, by key, corner taps and button
 * taps. Results are read from the log, the save file and the manager's events. The wipe and the
 * test events act once the options have been handed the store or the manager, so those tests press
 * each button first without it and then with it.
 */
#include "analytics/analytics_manager.h"
#include "app/developer_options.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace Halvik::Testing {
namespace {

using namespace Analytics;
using testing::ElementsAre;

constexpr Vector2 Corner{40, 1040};

class DeveloperOptionsTest : public GameTest {
protected:
    DeveloperOptionsTest() { LaunchToMenu(); }

    static SceneObject& Element(std::string_view name) { return *OptionsPanel::Get().Object().Find(name); }

    void OpenPanel() {
        PressKey(Engine::Key::F12);
        Step();
    }

    void Choose(std::string_view name) { Tap(Element(name).GetComponent<Button>()->Center()); }
};

TEST_F(DeveloperOptionsTest, ThreeQuickTapsInTheCornerOpenThePanel) {
    for (int i = 0; i < 3; ++i) {
        Tap(Corner);
        // Three taps this far apart must not add up, however many there are.
        RunFor(0.6s);
    }
    // The tap outside the corner breaks the run: four corner taps are made, but no three in a row.
    // The last two still count, so the single tap that follows is the third and opens the panel.
    for (const Vector2 point : {Corner, Corner, Vector2{5, 5}, Corner, Corner})
        Tap(point);
    EXPECT_FALSE(OptionsPanel::Get().IsOpen());

    Tap(Corner);
    ASSERT_TRUE(OptionsPanel::Get().IsOpen());
    EXPECT_TRUE(IsOverOverlay({5, 5}));
    EXPECT_EQ(Element("VersionNumber").Find("Value")->GetComponent<Label>()->Text(), DeveloperOptions::VersionNumber());
    EXPECT_GT(Element("BuildNumber").Position().y, Element("RemoveAllSavedData").Position().y);
    EXPECT_LT(Element("Framework Lite Utils").Position().x, Element("Analytics Utils").Position().x);

    Choose("Close");
    EXPECT_FALSE(OptionsPanel::Get().IsOpen());
}

TEST_F(DeveloperOptionsTest, TheWipeOnlyWarnsUntilItIsHandedTheStore) {
    // Forced so that the entry is in the file before the first wipe is tried; its presence
    // afterwards is what shows that nothing was removed.
    Save().SetValue("Kept", 1, SaveMode::Force);
    OpenPanel();
    Choose("RemoveAllSavedData");
    EXPECT_EQ(CountLogged("ISaveSystem not found!"), 1);
    EXPECT_EQ(CountLogged("Save system not found"), 1);
    EXPECT_TRUE(ReadSaveFile().contains("Kept"));

    DeveloperOptions::AddFrameworkLiteDependencies(Save());
    Choose("RemoveAllSavedData");
    // A wiped file is not empty: a timestamp and a version of 0 remain.
    EXPECT_THAT(ReadSaveFile(), ElementsAre(testing::Key("_timestamp"), testing::Pair("_v", "0")));
}

TEST_F(DeveloperOptionsTest, TestEventsOnlyWarnUntilTheyAreHandedTheManager) {
    auto& manager = Service<AnalyticsManager>();
    const Owner listener;
    std::vector<std::string> sent;
    manager.OnGameStartedEvent().Subscribe(
        listener, [&](const auto& event) { sent.push_back(fmt::format("start {}", *event.LevelNumber)); });
    // Completed and failed games share this event and differ by the flag, so they show up as true
    // and false.
    manager.OnGameFinishedEvent().Subscribe(
        listener, [&](const auto& event) { sent.push_back(fmt::format("{} {}", event.Completed, *event.Score)); });
    manager.OnCustomMultiEvent().Subscribe(listener, [&](const auto& event) { sent.push_back(event.Name); });
    const auto chooseAll = [this] {
        for (const char* kind : {"GameStart", "GameCompleted", "GameFailed", "Custom"})
            Choose(fmt::format("Send{}Event", kind));
    };

    OpenPanel();
    chooseAll();
    EXPECT_EQ(CountLogged("Analytics manager not found"), 4);

    DeveloperOptions::AddAnalyticsDependencies(manager);
    chooseAll();
    // The listeners were subscribed during the first round too, so four entries in all prove that
    // it sent nothing.
    EXPECT_THAT(sent, ElementsAre("start 1", "true 100", "false 20", "lite_custom_event"));
}

} // namespace
} // namespace Halvik::Testing

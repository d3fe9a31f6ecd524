/*
 * Drives the ability overlay, the coin counter, the revive screen and the run-end screens in a
 * running game and checks what a player would see. The fixtures start the game, act by taps or
 * direct calls, advance time and then read labels, positions, the time scale or the log. Overlay
 * tests share a counter of closing callbacks, which shows whether an opening was answered once or
 * twice. Coin tests change the wallet and watch the counter follow. Animations and delays make the
 * waits part of each check, so changing a duration can break the numbers here.
 */
#include "scenes/overlay/run_screens.h"

#include "contracts/messages.h"
#include "match/progression/coin_wallet.h"
#include "match/progression/stat_manager.h"
#include "scenes/content/game_content.h"
#include "support/match_test.h"

namespace Halvik::Testing {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The search starts at root because the coin counter and the revive screen both have a label
// called "Amount". The name has to exist below root and carry a Label.
std::string TextOf(const SceneObject& root, std::string_view name) {
    return root.Find(name)->GetComponent<Label>()->Text();
}

class AbilityOverlayTest : public MatchTest {
protected:
    /// Long enough for the last choice to have appeared.
    static constexpr Seconds OpeningTime = 3s;

    void SetUp() override { StartMatch("flat", {.humans = 2}); }

    // A closed overlay is inactive, so a plain search would miss it. ExpectGameGoesOn relies on
    // that same difference to tell that it has closed.
    static AbilityUI& Overlay() { return *FindComponent<AbilityUI>(Search::IncludeInactive); }
    static StatManager& Stats() { return *Match().CurrentPlayerStats(); }
    static std::vector<Ref<AbilityButton>> Choices() { return FindComponents<AbilityButton>(); }

    void Open() {
        Overlay().DisplayAbilities([this] { ++_closings; });
    }

    // The upgrade happens in the loop condition, which is why the body is empty: each ability is
    // raised until UpgradeStat refuses. This changes the current player's stats, so a test that
    // needs fresh tiers must reset them first.
    static void MaxOutAllBut(const std::string& spared) {
        for (const auto& ability : Content().Abilities->Abilities) {
            while (ability->AbilityID != spared && Stats().UpgradeStat(ability->AbilityID)) {
            }
        }
    }

    static void ExpectWaitingForAChoice() {
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(Game::ShootingDisabled());
        EXPECT_THAT(Choices(), SizeIs(3));
    }

    // Waits 1.5s first so that closing can finish; only then must the pause, the shooting lock and
    // the active overlay all be gone.
    void ExpectGameGoesOn() {
        RunFor(1.5s);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Game::ShootingDisabled());
        EXPECT_FALSE(FindComponent<AbilityUI>());
    }

    int _closings = 0;
};

TEST_F(AbilityOverlayTest, EveryOpeningPausesUntilAChoiceUpgradesTheCurrentCharacter) {
    std::vector<OnAbilityUpgraded> upgrades;
    int announcements = 0;
    Owner listener;
    MessageBroker::Default().Subscribe<OnAbilitiesDisplayed>(listener, [&] { ++announcements; });
    MessageBroker::Default().Subscribe<OnAbilityUpgraded>(
        listener, [&](const OnAbilityUpgraded& upgrade) { upgrades.push_back(upgrade); });

    for (int opening = 1; opening <= 2; ++opening) {
        Open();
        // A second opening while the first is still up must change nothing: the announcements and
        // closing callbacks below still rise by one per round, not two.
        Open();
        RunFor(OpeningTime);
        ExpectWaitingForAChoice();
        EXPECT_EQ(announcements, opening);

        const std::string id = Choices().at(2)->ID();
        // Read before the tap because the log entry carries the old tier. A choice at tier 0 is
        // logged with ":0" and leaves the stat at 1, so picking the same ability in round two
        // produces a different entry and the count stays 1.
        const int tier = Stats().GetStatTier(id);
        Tap(Choices().at(2)->Position().XY());
        ExpectGameGoesOn();
        EXPECT_EQ(_closings, opening);
        EXPECT_EQ(Stats().GetStatTier(id), tier + 1);
        ASSERT_THAT(upgrades, SizeIs(opening));
        EXPECT_EQ(upgrades.back().AbilityID, id);
        EXPECT_EQ(upgrades.back().Player, CurrentPlayer().PlayerTransform());
        EXPECT_EQ(CountLogged("Analytics event: Gameplay:Abilites:" + id + ":" + std::to_string(tier)), 1);
    }
}

TEST_F(AbilityOverlayTest, ReopeningDuringTheFadeOutKeepsItOpenAndLeaksNoPause) {
    // The closing callback itself opens the overlay again, so the new opening arrives while the
    // old one is still closing. The second tap then has to lift the whole pause; one left over
    // from the first opening would keep the time scale at 0.
    Overlay().DisplayAbilities([this] { Open(); });
    RunFor(OpeningTime);
    Tap(Choices().at(0)->Position().XY());
    RunFor(OpeningTime);
    ExpectWaitingForAChoice();

    Tap(Choices().at(0)->Position().XY());
    ExpectGameGoesOn();
}

TEST_F(AbilityOverlayTest, LeavingTheSceneWhileItIsOpenLetsTheGameGoOn) {
    Open();
    RunFor(OpeningTime);
    // No choice is made here, so the pause and the shooting lock must be released by the scene
    // change alone.
    SceneManager::Get().Load(SceneIndex::MainMenu);
    ExpectGameGoesOn();
}

TEST_F(AbilityOverlayTest, TwoFingersMakeOneChoice) {
    Open();
    RunFor(OpeningTime);
    Press(Choices().at(0)->Position().XY(), 0);
    Press(Choices().at(1)->Position().XY(), 1);
    // Both presses are made before this step, so they are handled together. The log is then
    // counted by the common prefix, which catches a second choice whatever its ability.
    Step();
    Release(0);
    Release(1);
    ExpectGameGoesOn();
    EXPECT_EQ(CountLogged("Analytics event: Gameplay:Abilites"), 1);
}

TEST_F(AbilityOverlayTest, OffersOnlyWhatCanBeUpgradedWithItsValue) {
    // Health is shown as it is, everything else in percent.
    for (const auto& [id, factor] : {std::pair{"Damage", 100.0f}, {"Heal", 1.0f}}) {
        // Both rounds share one match, so the tiers maxed out for the first ability must be
        // cleared before the second is tested.
        Stats().ResetAllStats();
        MaxOutAllBut(id);
        Open();
        RunFor(OpeningTime);
        ASSERT_THAT(Choices(), SizeIs(1));
        // Computed before the pick, since the pick moves the next tier on. A next value of 1.25
        // would read 125 with factor 100, while a factor of 1 only rounds it. The space and the
        // closing [ %] in the pattern stop 25 from matching inside 125.
        const std::string value = std::to_string(std::lround(Stats().GetNextTierStatValue(id) * factor));
        EXPECT_THAT(TextOf(Choices()[0]->Object(), "Description"), testing::ContainsRegex(" " + value + "[ %]"));

        // The automatic pick upgrades from tier 0 to 1 but leaves the choice on screen, so the
        // overlay has to be hidden explicitly afterwards.
        Overlay().AutoPickAbility();
        EXPECT_EQ(Stats().GetStatTier(id), 1);
        EXPECT_THAT(Choices(), SizeIs(1));
        Overlay().HideAbilities();
        ExpectGameGoesOn();
    }
}

TEST_F(AbilityOverlayTest, ClosesByItselfWithNothingToOffer) {
    MaxOutAllBut("");
    Overlay().AutoPickAbility();
    // With every stat at its limit no tap is possible, yet the closing callback must still run
    // once, or whoever waits for it would never continue.
    Open();
    ExpectGameGoesOn();
    EXPECT_EQ(_closings, 1);
}

class CoinTest : public MatchTest {
protected:
    void LaunchWithWallet() {
        LaunchToMenu();
        RunFor(CoinWallet::LoadDelay);
    }

    static CoinUI& Counter() { return *FindComponent<CoinUI>(); }
    static int Shown() { return std::stoi(TextOf(Counter().Object(), "Amount")); }
    static float SlideX() { return Counter().GetComponentInChildren<RectTransform>()->AnchoredPosition().x; }
};

TEST_F(CoinTest, TheOneCounterTakesABalanceSilentlyDuringStartUp) {
    Launch();
    RunFrames(2);
    // The amount is read with no frame in between, so 12.6 has to appear at once, rounded to 13,
    // without counting up.
    Service<CoinWallet>().AddMoney(12.6f);
    EXPECT_EQ(Shown(), 13);

    SceneManager::Get().Load(SceneIndex::MainMenu);
    RunFor(1s);
    EXPECT_THAT(FindComponents<CoinUI>(), SizeIs(1));
    EXPECT_EQ(SlideX(), CoinUI::HiddenX);
}

TEST_F(CoinTest, SlidesInCountsToTheLatestBalanceAndLeaves) {
    LaunchWithWallet();
    Service<CoinWallet>().AddMoney(1000);
    RunFor(0.25s);
    // The balance is now 100, and a second later the counter is about halfway there, at 50. The
    // 1000 it first headed for must no longer matter.
    Service<CoinWallet>().AddMoney(-900);
    RunFor(1s);
    EXPECT_NEAR(SlideX(), CoinUI::ShownX, 0.01f);
    EXPECT_NEAR(Shown(), 50, 5);

    // Already in view, it counts on at once from where it is.
    Service<CoinWallet>().AddMoney(150);
    // The target is now 250, and halfway from 50 is 150. Counting again from 0 would give about
    // 125 and jumping to 100 first about 175, both outside the tolerance of 8.
    RunFor(0.5s);
    EXPECT_NEAR(Shown(), 150, 8);
    RunFor(3.4s);
    EXPECT_EQ(Shown(), 250);
    EXPECT_NEAR(SlideX(), CoinUI::ShownX, 0.01f);
    // The counter is still in view 3.9s after the last payment and gone at 4.7s, so it leaves
    // somewhere between the two.
    RunFor(0.8s);
    EXPECT_NEAR(SlideX(), CoinUI::HiddenX, 0.01f);
}

TEST_F(CoinTest, StaysWhilePinned) {
    LaunchWithWallet();
    Counter().ShowUIStatic(true);
    Service<CoinWallet>().AddMoney(5);
    // Longer than the 4.7s after which an unpinned counter has left, so only the pin can be
    // holding it in view.
    RunFor(6s);
    EXPECT_NEAR(SlideX(), CoinUI::ShownX, 0.01f);

    Counter().HideUIStatic(1s, false);
    RunFor(1.6s);
    EXPECT_NEAR(SlideX(), CoinUI::HiddenX, 0.01f);
}

TEST_F(CoinTest, ARevivalIsPaidForOnceAndOnlyWhenAffordable) {
    LaunchWithWallet();
    auto& wallet = Service<CoinWallet>();
    std::vector<bool> answers;
    const auto answer = [&](bool revived) { answers.push_back(revived); };
    ReviveScreen& screen = ReviveScreenTemplate().Instantiate();

    wallet.AddMoney(4);
    screen.RegisterButtons(answer);
    EXPECT_EQ(TextOf(screen.Object(), "Amount"), "5");
    // With 4 coins against a price of 5 this tap must neither answer nor charge; the single false
    // comes from giving up.
    TapButton("Revive");
    TapButton("GiveUp");
    EXPECT_THAT(answers, ElementsAre(false));

    wallet.AddMoney(7);
    // Registered a second time on the same screen, yet one tap may add only one answer. The wallet
    // confirms a single charge: 4 + 7 - 5 = 6.
    screen.RegisterButtons(answer);
    TapButton("Revive");
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(wallet.CurrentMoney(), 6);
}

using RunScreensTest = MatchTest;

TEST_F(RunScreensTest, TheRecordReplacesTheSummaryAndTheButtonsAnswer) {
    LaunchToMenu();
    int presses = 0;
    RunFailedScreen& failed = RunFailedScreenTemplate().Instantiate();
    failed.RegisterRunFailedButton([&] { ++presses; });
    failed.DisplayRecordScreen();
    RunFor(0.6s);
    EXPECT_FALSE(FindObject("CurrentRoom") || FindObject("CurrentBest"));
    EXPECT_EQ(FindObject("Record")->LocalScale(), Vector3::One);
    EXPECT_EQ(TextOf(*FindObject("Before"), "Reached"), "\nWorld 0\nRoom 0");
    TapButton("ResetRun");
    EXPECT_EQ(presses, 1);

    WorldCompleteScreen& complete = WorldCompleteScreenTemplate().Instantiate();
    // Adding 10 instead of 1 keeps the two buttons apart in one total: 11 means each ran once,
    // while a repeat of the first would give 12.
    complete.WorldCompleteButton().Clicked.Subscribe(complete, [&] { presses += 10; });
    TapButton("WorldContinue");
    EXPECT_EQ(presses, 11);
}

} // namespace
} // namespace Halvik::Testing

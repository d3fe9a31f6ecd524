/*
 * Plays each tutorial level with many kinds of player, from the willing newcomer to those who do
 * nothing, shoot themselves or tap at random. Every test starts from a save that names its level
 * and counts the announced turns. Most of the odd players are a habit given to ExpectResultFrom,
 * which repeats it until the level ends or the lessons are past and then lets a pilot finish. A
 * lesson that such a player cannot get out of fails there, with its turn and hint in the message.
 */
#include "contracts/i_has_hp.h"
#include "contracts/messages.h"
#include "playtest/pupil.h"
#include "support/match_test.h"
#include "ui/tutorial/ftue_finger.h"

namespace Halvik::Testing {
namespace {

/// Runs for each of the three levels.
class TutorialLevelTest : public MatchTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // Has to be written before the launch, so that the game starts with this level index.
        WriteSaveFile({{Game::TutorialLevelIndex, std::to_string(GetParam())}});
        LaunchPastSplash();
        MessageBroker::Default().Subscribe<OnRoundOver>(_listener, [this] { ++_turn; });
    }

    /// Plays in one way alone, over and over. That must end the level or at least get past all of its lessons, and
    /// then ordinary play must be able to finish what is left.
    void ExpectResultFrom(const Callback& habit) {
        constexpr int WellPastTheLessons = 12;
        // Each round is one habit and 0.4 s of waiting. Turn 12 ends the loop as a success, while
        // 400 s of game time without reaching it or a result is a failure.
        for (const Seconds end = Time::Now() + 400s; !ResultIsShown() && _turn < WellPastTheLessons; RunFor(0.4s)) {
            ASSERT_LT(Time::Now(), end) << "stuck in turn " << _turn << " at: " << Pupil::Hint();
            habit();
        }
        // If the result is already up, the pilot sees it at its first glance and returns true at
        // once.
        EXPECT_TRUE(Pilot(*this, 1).PlayMatch());
        EXPECT_EQ(Pupil::Hint(), "");
    }

    void TapAnyCard(std::size_t index) {
        // The index wraps around the hand, so callers may pass any number. With no cards, nothing
        // is tapped.
        if (const auto cards = Cards(); !cards.empty())
            Tap(cards[index % cards.size()]->Position().XY());
    }

    void Drag(Vector2 stick) {
        if (StickIsShown())
            DragStickAndRelease(stick);
    }

    Owner _listener;
    int _turn = 0;
};

TEST_P(TutorialLevelTest, AWillingNewcomerWinsOneShortHintAtATime) {
    int hints = 0;
    Pupil pupil(*this, 1);
    pupil.OnHint = [&](const std::string& text) {
        const Ref<SceneObject> hint = FindObject("Hint");
        // The callback comes a moment after the text has changed, so the hint may be gone again.
        // Such a hint is not counted.
        if (!hint)
            return;
        ++hints;
        EXPECT_LE(FindComponents<FTUEFinger>().size(), 1u) << text;
        const Label& label = *hint->GetComponent<Label>();
        // Narrow enough for a screen of 4:3.
        EXPECT_LT(label.Area().width, 1440) << text;
        EXPECT_LT(label.Area().height, 170) << text;
    };
    ASSERT_TRUE(pupil.PlayLevel(100s));
    EXPECT_FALSE(Player(0).Defeated());
    EXPECT_GE(hints, 5);
}

// After 120 idle seconds the first turn must still be running with its hint up, and the level must
// still be playable to its end.
TEST_P(TutorialLevelTest, WaitsForAPlayerWhoDoesNothing) {
    RunFor(120s);
    EXPECT_EQ(_turn, 1);
    EXPECT_NE(Pupil::Hint(), "");
    EXPECT_TRUE(Pupil(*this, 1).PlayLevel());
}

TEST_P(TutorialLevelTest, EndsForAPlayerWhoOnlyStartsTheClock) {
    ExpectResultFrom([this] {
        TapSky();
        if (_turn == 1) {
            TapAnyCard(0);
            Drag({0, 0.1f});
        }
    });
}

TEST_P(TutorialLevelTest, EndsForAPlayerWhoAlwaysDeselects) {
    ExpectResultFrom([this] {
        TapAnyCard(0);
        TapAnyCard(0);
        RunFor(0.5s);
        Drag({0.3f, 0.3f});
    });
}

TEST_P(TutorialLevelTest, EndsForAPlayerWhoSpendsAllManaOnTheWrongCardsAndNeverEndsATurn) {
    ExpectResultFrom([this, card = std::size_t{0}]() mutable {
        // The first decrement wraps to the largest value, which is well defined for an unsigned
        // type. With four cards the taps then go 3, 2, 1, 0, from the back of the hand.
        TapAnyCard(--card);
        Drag({0.1f, 0.99f});
    });
}

TEST_P(TutorialLevelTest, EndsForAPlayerWhoShootsItself) {
    ExpectResultFrom([this, card = std::size_t{0}]() mutable {
        TapAnyCard(card++);
        Drag(Vector2::Down);
    });
}

TEST_P(TutorialLevelTest, EndsForAPlayerWhoRunsAway) {
    ExpectResultFrom([this] {
        // Stops early when the stick disappears, as it may when the turn ends. The stick is let go
        // before the cards are tapped.
        for (int i = 0; i < 60 && StickIsShown(); ++i)
            HoldStick(Vector2::Left);
        ReleaseStick();
        TapAnyCard(0);
        TapAnyCard(0);
    });
}

TEST_P(TutorialLevelTest, EndsForAPlayerWhoTapsAndDragsAtRandom) {
    // The generator lives in the habit and is seeded with 7, so the choices go on from call to
    // call and repeat from run to run. Two of the five outcomes drag.
    ExpectResultFrom([this, dice = RandomGenerator(7)]() mutable {
        switch (dice.Next(5)) {
        case 0: TapButton("Skip"); break;
        case 1: RunFor(Seconds(dice.Range(0, 3))); break;
        case 2: TapAnyCard(dice.Next()); break;
        default: Drag(dice.InsideUnitCircle());
        }
    });
}

TEST_P(TutorialLevelTest, EarlyWinEndsTheLessons) {
    // Waits for a hint first; otherwise its absence after the win would prove nothing.
    ASSERT_TRUE(RunUntil([] { return !Pupil::Hint().empty(); }, 5s));
    PartOf<IHasHP>(Player(1)).ChangeHP(0, true);
    RunFrames(2);
    EXPECT_EQ(Pupil::Hint(), "");
    EXPECT_TRUE(RunUntil(ResultIsShown, 4s));
}

// The end is excluded, so the levels are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Each, TutorialLevelTest, testing::Range(0, 3));

} // namespace
} // namespace Halvik::Testing

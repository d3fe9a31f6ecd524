/*
 * Plays tutorial lessons on a small level and checks which hint is shown, where the finger points
 * and what moves a lesson on. A test hands its steps to the fixture, which builds them into the
 * level during launch and runs until the first turn has begun. From there the test taps, drags,
 * ends turns or just waits, and reads the current hint. Many checks also measure the delay between
 * hints, so they depend on the pauses between steps as well as on their order.
 */
#include "contracts/messages.h"
#include "engine/render/camera.h"
#include "engine/ui/touch_joystick.h"
#include "match/levels/skill_drop.h"
#include "playtest/pupil.h"
#include "scenes/content/game_content.h"
#include "scenes/content/level_content.h"
#include "scenes/overlay/tutorial_overlay.h"
#include "support/match_test.h"
#include "ui/hud/gameplay_ui_controller.h"
#include "ui/menus/ability_ui.h"

namespace Halvik::Testing {
namespace {

using Kind = LessonStep::Kind;

class TutorialTest : public MatchTest {
protected:
    /// Runs a tutorial on the flat level until its first step has started.
    void StartWith(const std::function<void(SceneObject&)>& extras,
                   const std::vector<std::string>& hand = {"spark", "gust"}) {
        // The level is swapped in through the launch callback, so the content is changed before
        // the tutorial starts. The world holds this one level, and the hand is looked up by id in
        // the content's own book.
        LaunchPastSplash([extras, hand](GameContent& content) {
            LevelPlan plan = LoadLevelPlan("flat", content);
            plan.Tutorial = true;
            SpellBook::Spells cards;
            for (const std::string& id : hand)
                cards.push_back(content.Book.Find(id));
            plan.Player = PlayerTemplate(content.Wizards, content.Characters.Wizard, cards);
            plan.Extras = extras;
            content.TutorialLevels = std::make_shared<WorldData>(WorldData{.LevelsInWorld = {MakeLevel(plan)}});
        });
        ASSERT_TRUE(RunUntilNextTurn(3s));
        RunFrames(2);
    }

    /// A step that shows "Next" follows them. Their cards are named by their texts.
    void StartSteps(std::vector<LessonStep> steps) {
        // A closing step makes the end of the last tested step visible. Its negative ShowFor
        // leaves it up until a tap, so it cannot time out before a test has looked at it.
        steps.push_back({.Text = "Next", .ShowFor = -1s});
        // The callback is mutable because it writes the looked-up cards into its own copy of the
        // steps. The last turn of 99 keeps the lesson alive across the turns that tests end.
        StartWith([steps](SceneObject& objects) mutable {
            for (LessonStep& step : steps)
                step.Spell = Content().Book.Find(step.Text);
            BuildLessons(objects, {{.LastTurn = 99, .Steps = steps}});
        });
    }

    // Fails when the hint comes too early as well as too late: 2.25s accepts about 2.17s to 2.33s.
    // The text must not be showing already, as the wait would then end at once with a time near 0.
    void ExpectHintAfter(Seconds delay, const std::string& text) {
        const Seconds start = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return Pupil::Hint() == text; }, delay + 1s)) << text;
        EXPECT_NEAR((Time::Now() - start).count(), delay.count(), 0.08) << text;
    }

    void EndTurn() {
        RunFor(2.1s);
        MessageBroker::Default().Publish(TurnSkip{});
        ASSERT_TRUE(RunUntilNextTurn());
    }

    static Vector2 Finger() { return FindObject("Finger")->Position().XY(); }
};

TEST_F(TutorialTest, MessagesEndByTapOrTimeAndReportOnce) {
    StartSteps({
        {.Text = "tapped"},
        {.Text = "timed out"},
        {.Text = "deaf", .ShowFor = 1s, .ClickToContinue = false},
        {.Text = "instant", .ShowFor = -1s, .ClickToContinue = false},
    });
    RunFor(1s);
    TapSky();
    // The pause between two messages is 2.25s. The next message times out by itself, so 6.25s
    // means 4s on screen plus that pause.
    ExpectHintAfter(2.25s, "timed out");
    ExpectHintAfter(6.25s, "deaf");
    // This tap must be ignored. The full 1s plus the 2.25s pause gives 3.25s, whereas an accepted
    // tap would bring the next hint after 2.25s.
    TapSky();
    ExpectHintAfter(3.25s, "instant");
    // With taps off, a negative ShowFor does not wait at all: only the pause remains, with a
    // little added for the frames it takes.
    ExpectHintAfter(2.27s, "Next");

    RunFor(30s);
    EXPECT_EQ(Pupil::Hint(), "Next");
    TapSky();
    RunFor(5s);
    EXPECT_EQ(Pupil::Hint(), "");
}

TEST_F(TutorialTest, CardStepsShowTheirCardAndWaitForItAlone) {
    StartSteps({{.Does = Kind::ActivateAbility, .Text = "spark"},
                {.Does = Kind::ActivateAbility, .Text = "gust"},
                {.Does = Kind::PointToMana, .Text = "mana"}});
    EXPECT_FALSE(FindObject("Finger"));
    RunFor(1s);
    // The hand holds two cards, but only the one the step asks for is on show.
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_THAT(Finger(), IsNear(Card("spark")->Position().XY(), 1));
    TapCard("spark");
    ExpectHintAfter(0.35s, "gust");

    RunFor(0.5s);
    // The wrong card for this step. The hint has to stay, and the tap at the finger's position
    // then proves that the finger marks the right one.
    TapCard("spark");
    RunFor(1s);
    EXPECT_EQ(Pupil::Hint(), "gust");
    Tap(Finger());
    ExpectHintAfter(0.35s, "mana");
    EXPECT_THAT(Finger(), IsNear(Card("spark")->GetManaPos().XY(), 1));
    // The mana step needs no tap and moves on by itself.
    ExpectHintAfter(5.25s, "Next");
}

TEST_F(TutorialTest, StickStepWaitsForTheRelease) {
    StartSteps(
        {{.Does = Kind::ShowAbilities}, {.Does = Kind::HideAbilities}, {.Does = Kind::MoveJoystick, .Text = "drag"}});
    EXPECT_TRUE(StickIsShown());
    RunFor(0.35s);
    EXPECT_FALSE(StickIsShown());
    ExpectHintAfter(0.2s, "drag");
    EXPECT_EQ(Finger(), Service<TouchJoystick>().Center());

    HoldStick({0, 0.5f});
    // Holding the stick for 5s is not enough; the step ends on release, and the 2.25s are counted
    // from there.
    RunFor(5s);
    EXPECT_EQ(Pupil::Hint(), "drag");
    ReleaseStick();
    ExpectHintAfter(2.25s, "Next");
}

TEST_F(TutorialTest, TimerStepWaitsForTheNextTurnAndThenForATap) {
    StartSteps({{.Does = Kind::WaitForTurnEnd}, {.Does = Kind::PointToTimer, .Text = "clock"}});
    EndTurn();
    RunFor(1s);
    // Tapped while no hint is up. It must not count towards the timer step, whose hint is still
    // waiting for its own tap 5s into the next turn.
    TapSky();
    EXPECT_EQ(Pupil::Hint(), "");
    RunUntilNextTurn();
    RunFor(5s);
    EXPECT_EQ(Pupil::Hint(), "clock");
    EXPECT_EQ(Finger(), Service<GameplayUIController>().Timer()->Position().XY());
    TapSky();
    ExpectHintAfter(2.25s, "Next");
}

TEST_F(TutorialTest, PickupStepFollowsADropFromTheSecondChangeOfPlayerUntilAbilitiesAreShown) {
    StartSteps({{.Does = Kind::PointToSkillPickup, .Text = "Walk into the gift!"}});
    EndTurn();
    EXPECT_FALSE(FindObject("SkillDrop"));
    // The drop is absent after the first change of player and has to exist after this second one,
    // so both calls are needed.
    EndTurn();
    RunFor(1.5s);
    EXPECT_EQ(Pupil::Hint(), "Walk into the gift!");
    RunFor(8s);
    // The drop lives in the world and the finger on the screen, so the position goes through the
    // camera before they are compared.
    EXPECT_THAT(Finger(), IsNear(Camera::Main()->WorldToScreen(FindObject("SkillDrop")->Position()), 2));

    // Searched with inactive objects included because the overlay has not been opened yet.
    auto& abilities = *FindObject("MatchOverlay")->GetComponentInChildren<AbilityUI>(Search::IncludeInactive);
    abilities.DisplayAbilities([] {});
    // Showing the abilities is what ends the pickup step, with no tap and no actual pickup. The
    // following hint is looked for after the overlay is hidden again.
    EXPECT_TRUE(RunUntil([] { return Pupil::Hint().empty(); }, 1s));
    RunFor(2s);
    abilities.HideAbilities();
    EXPECT_TRUE(RunUntil([] { return Pupil::Hint() == "Next"; }, 5s));
}

TEST_F(TutorialTest, RopeLessonLeadsFromTheButtonToTheStick) {
    StartWith([](SceneObject& objects) { BuildRopeLesson(objects, {"Tap the rope button.", "Now drag the stick."}); });
    Service<GameplayUIController>().ShowControlElements(true);
    RunFor(1s);
    EXPECT_EQ(Pupil::Hint(), "Tap the rope button.");
    Tap(Finger());
    RunFor(0.5s);
    EXPECT_EQ(Pupil::Hint(), "Now drag the stick.");
    EXPECT_EQ(Finger(), Service<TouchJoystick>().Center());
    // Unlike the stick step above, this lesson ends as soon as the stick is held, without a
    // release, and takes the finger with it.
    HoldStick({0, 1});
    EXPECT_EQ(Pupil::Hint(), "");
    EXPECT_FALSE(FindObject("Finger"));
}

TEST_F(TutorialTest, LessonGoesWithItsTurn) {
    StartWith([](SceneObject& objects) {
        BuildLessons(objects, {{.Turn = 1, .Steps = {{.Text = "mine", .ShowFor = -1s}}},
                               {.Turn = 2, .Steps = {{.Text = "theirs", .ShowFor = 4s}, {.Does = Kind::EndTurn}}}});
    });
    EXPECT_EQ(Pupil::Hint(), "mine");
    MessageBroker::Default().Publish(TurnSkip{});
    RunFrames(2);
    EXPECT_EQ(Pupil::Hint(), "");
    RunUntilNextTurn();
    ExpectHintAfter(0.25s, "theirs");
    // The helper waits only 2.1s of the 4s that "theirs" is shown, so the turn ends before the
    // step that would end it. Had the lesson lived on, that step would fire within the 10s checked
    // next and cut the player's turn short.
    EndTurn();
    EXPECT_FALSE(RunUntilNextTurn(10s)) << "the step meant for the opponent ended the player's turn";
}

TEST_F(TutorialTest, LessonStaysWhileItsLastCardIsReplacedAndGoesWhenTheTurnEnds) {
    StartWith(
        [](SceneObject& objects) {
            // Built directly instead of through StartSteps, because the hint "tap" is not the
            // card's name and the lesson must be limited to turn 1.
            BuildLessons(
                objects,
                {{.Turn = 1,
                  .Steps = {{.Does = Kind::ActivateAbility, .Text = "tap", .Spell = Content().Book.Find("spark")},
                            {.Does = Kind::MoveJoystick, .Text = "aim"},
                            {.Text = "cast", .ShowFor = 30s, .ClickToContinue = false}}}});
        },
        {"spark"});
    RunFor(1s);
    TapCard("spark");
    ExpectHintAfter(0.35s, "aim");
    // Casting the only card leaves the hand empty for a while. The lesson has to survive that gap,
    // which the arrival of "cast" shows.
    DragStickAndRelease({0.7f, 0.35f});
    RunFrames(3);
    EXPECT_THAT(Cards(), testing::IsEmpty()) << "until its replacement comes";
    ExpectHintAfter(2.25s, "cast");

    MessageBroker::Default().Publish(TurnSkip{});
    // Two frames are enough to see the hint go although most of its 30s remain. The match is still
    // settling then, so the lesson ended with the turn and did not wait for the next one.
    RunFrames(2);
    EXPECT_EQ(Pupil::Hint(), "");
    EXPECT_TRUE(Match().IsSettling());
}

} // namespace
} // namespace Halvik::Testing

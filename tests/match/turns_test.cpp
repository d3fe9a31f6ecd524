/*
 * Plays whole matches on a small arena and checks the course of a turn: who is next, how the
 * countdown runs, what ends a turn early, how long the next one takes to come, and how the match
 * is decided. Tests drive the game by taps, casts, pushes and defeats, then run simulated time and
 * compare the seconds passed. The countdown label, the camera priorities and the run handler show
 * the outcome.
 */
#include "contracts/i_explodable.h"
#include "contracts/messages.h"
#include "match/flow/camera_priority.h"
#include "match/flow/run_handler.h"
#include "scenes/content/game_content.h"
#include "scenes/content/level_content.h"
#include "support/arena_test.h"
#include "ui/hud/gameplay_ui_controller.h"

namespace Halvik::Testing {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class TurnsTest : public ArenaTest {
protected:
    static Label& TurnLabel() { return *Service<GameplayUIController>().Timer(); }
    // Judges by the countdown label, so it also holds in the tutorial turns that have no clock.
    static bool TurnIsOver() { return !TurnLabel().IsRunning(); }
    static std::string TextOf(std::string_view object) { return FindObject(object)->GetComponent<Label>()->Text(); }
    static bool IsFollowed(const PlayerProfile& player) {
        return player.PlayerCamera()->Priority() == CameraPriority::Followed;
    }
    // Sets off a blast one unit to the left of the player.
    static void Push(const PlayerProfile& player, float force) {
        PartOf<IExplodable>(player).GetExploded(PositionOf(player) + Vector2::Left, force, true);
    }
    static void AsTutorial(LevelPlan& plan, GameContent&) { plan.Tutorial = true; }

    // Measures simulated time. If no turn comes, the expectation fails, but the time waited is
    // still returned.
    double SecondsUntilNextTurn() {
        const Seconds start = Time::Now();
        EXPECT_TRUE(RunUntilNextTurn());
        return (Time::Now() - start).count();
    }
};

TEST_F(TurnsTest, TurnsGoRoundTheLivingAndBringMoreManaEachTime) {
    StartArena(Field, {.humans = 3});
    Defeat(Wizard(1));
    std::vector<int> mana;
    for (int round = 0; round < 4; ++round) {
        ASSERT_EQ(&CurrentPlayer(), &Wizard(0));
        mana.push_back(CurrentPlayer().Mana());
        EndTurn();
        ASSERT_EQ(&CurrentPlayer(), &Wizard(2));
        EndTurn();
    }
    // Nothing is cast, so mana adds up from turn to turn: 1, then 1 + 2 = 3, then 3 + 3 = 6, where
    // it stays.
    EXPECT_THAT(mana, ElementsAre(1, 3, 6, 6));
}

TEST_F(TurnsTest, TheCountdownWaitsForTheFirstTapAndEndsTheTurnAfterZero) {
    StartArena(Field);
    RunFor(30s);
    // Half a minute without a touch leaves the full 20 s on the clock.
    EXPECT_THAT(TurnLabel().Text(), EndsWith(", YOUR turn!\n 20s"));
    EXPECT_TRUE(IsFollowed(Wizard(0)));

    TapSky();
    RunFor(16.5s);
    TapSky();
    // 20 - 16.5 = 3.5 s are left, shown rounded up as 4; the second tap does not restart the
    // clock. A second later 2.5 s show as a red 3.
    EXPECT_THAT(TurnLabel().Text(), EndsWith("\n 4s"));
    RunFor(1s);
    EXPECT_THAT(TurnLabel().Text(), EndsWith("\n <color=red>3s</color>"));
    // 2.5 s remain, and the turn ends about one second after the clock reaches zero.
    EXPECT_NEAR(SecondsUntil(TurnIsOver), 3.45, 0.05);
    EXPECT_THAT(Cards(), testing::IsEmpty());
    EXPECT_NEAR(SecondsUntilNextTurn(), 1, 0.03);
}

TEST_F(TurnsTest, OwnBlastEndsTheTurn) {
    StartArena(Field);
    Cast("spark", {0, -1});
    EXPECT_LT(SecondsUntil(TurnIsOver), 0.2);
    EXPECT_LT(HealthOf(Wizard(0)), FullHealth);
}

TEST_F(TurnsTest, WhatEndsATurnCountsOnlyOnceItHasStarted) {
    StartArena(Field);
    Push(Wizard(0), 1);
    // The first turn has no such grace: a push ends it straight away.
    EXPECT_TRUE(TurnIsOver()) << "but for the very first turn";
    ASSERT_TRUE(RunUntilNextTurn());

    // Both the push and the skip come while the new turn is being announced, and neither ends it.
    // The same push does so after 2.1 s.
    Push(Wizard(1), 1);
    MessageBroker::Default().Publish(TurnSkip{});
    RunFor(2.1s);
    EXPECT_FALSE(TurnIsOver());
    Push(Wizard(1), 1);
    EXPECT_TRUE(TurnIsOver());
}

TEST_F(TurnsTest, ADefeatEndsTheTurnEvenDuringItsAnnouncement) {
    StartArena(Field, {.humans = 4});
    Defeat(Wizard(0));
    EXPECT_NEAR(SecondsUntilNextTurn(), 1, 0.03);
    Defeat(Wizard(1));
    // This defeat comes right as the turn changes hands, and the next turn takes 3 s instead of 1.
    EXPECT_NEAR(SecondsUntilNextTurn(), 3, 0.05);
    EXPECT_EQ(&CurrentPlayer(), &Wizard(2));
}

TEST_F(TurnsTest, TheNextTurnWaitsForBodiesToSettleButNotForEver) {
    StartArena(Field);
    Place(Wizard(1), {41, 60});
    MessageBroker::Default().Publish(TurnSkip{});
    // The wait is for the wizard dropped from a height of 60. The fall from 9000 below is not
    // waited out: the next turn comes after 13 s regardless.
    EXPECT_NEAR(SecondsUntilNextTurn(), 3, 0.03);
    // As a turn starts, the waiting wizard is fixed in place and the one whose turn it is can
    // move.
    EXPECT_EQ(Wizard(0).Rigidbody2D()->Type(), BodyType::Static);
    EXPECT_EQ(Wizard(1).Rigidbody2D()->Type(), BodyType::Dynamic);

    TapSky();
    Place(Wizard(0), {21, 9000});
    MessageBroker::Default().Publish(TurnSkip{});
    EXPECT_NEAR(SecondsUntilNextTurn(), 13, 0.03);
}

TEST_F(TurnsTest, TheCameraFollowsWhoeverFliesFastestAndComesBack) {
    StartArena(Field, {.humans = 3});
    TapSky();
    Push(Wizard(1), 6);
    Push(Wizard(2), 12);
    RunFrames(6);
    // Both were pushed, one twice as hard as the other, and the camera picks the faster.
    EXPECT_THAT((std::array{IsFollowed(Wizard(0)), IsFollowed(Wizard(1)), IsFollowed(Wizard(2))}),
                ElementsAre(false, false, true));
    SecondsUntil([&] { return IsFollowed(Wizard(0)); }, 4s);
    // The camera returns to the current player once the flight has slowed to less than 1.
    EXPECT_LT(Wizard(2).Rigidbody2D()->Speed(), 1);
    EXPECT_FALSE(IsFollowed(Wizard(2)));
}

TEST_F(TurnsTest, TheFirstTwoTurnsOfATutorialHaveNoClock) {
    StartArena(Field, {.editLevel = AsTutorial});
    TapSky();
    // Longer than the 20 s of a normal turn, so a hidden clock would have ended it.
    RunFor(25s);
    EXPECT_EQ(CurrentPlayer().PlayerName(), "Blue");
    EXPECT_FALSE(TurnLabel().IsRunning() || StickIsShown() || FindObject("Skip") || !Cards().empty());

    MessageBroker::Default().Publish(TurnSkip{});
    ASSERT_TRUE(RunUntilNextTurn());
    RunFor(2.1s);
    EXPECT_FALSE(TurnLabel().IsRunning());
    MessageBroker::Default().Publish(TurnSkip{});
    ASSERT_TRUE(RunUntilNextTurn());
    // The third turn is the first to bring the clock, the stick, the skip button and the cards.
    EXPECT_TRUE(TurnLabel().IsRunning() && StickIsShown() && FindObject("Skip") && !Cards().empty());
}

TEST_F(TurnsTest, AComputersTurnShowsNoControls) {
    StartArena(Field, {.bots = 1});
    EXPECT_EQ(TurnLabel().Text(), "<color=#2121FFFF>Blue</color=#2121FFFF>, YOUR turn!\n 20s");
    EndTurn();
    EXPECT_EQ(TurnLabel().Text(), "<color=#FF0000FF>Red</color=#FF0000FF> OPPONENT'S turn\n 20s");
    EXPECT_FALSE(StickIsShown() || FindObject("Skip") || !Cards().empty());
}

TEST_F(TurnsTest, TheLastHumanOnASharedPhoneWinsWithoutAChest) {
    StartArena(Field);
    const std::string survivor = Wizard(1).PlayerName();
    Defeat(Wizard(0));
    // The match is already decided in favour of this wizard, so its own defeat no longer changes
    // the winner.
    Defeat(Wizard(1));
    EXPECT_NEAR(SecondsUntil(ResultIsShown), 3, 0.03);
    EXPECT_THAT(TextOf("Winner"), EndsWith(survivor + "</color> wins!"));
    EXPECT_FALSE(Service<RunHandler>().NewReward());
    // With two humans on one phone there is no placement, which reads as -1.
    EXPECT_EQ(Service<RunHandler>().PlayerPlacement(), -1);
    EXPECT_FALSE(RunUntilNextTurn(25s));

    ASSERT_TRUE(TapButton("WinnerContinue"));
    EXPECT_TRUE(RunUntilScene(SceneIndex::MainMenu));
}

class PlacementTest : public TurnsTest, public testing::WithParamInterface<int> {};

TEST_P(PlacementTest, CountsTheComputersThatOutlivedTheHuman) {
    const int placement = GetParam();
    StartArena(Field, {.bots = 3});
    // Defeats the computers from number placement up to 3 and leaves placement - 1 of them
    // standing. For 3, only computer 3 falls, and 1 and 2 outlive the human, who comes third.
    for (int bot = placement; bot < 4; ++bot)
        Defeat(Player(bot));
    // With a computer still alive the match goes on, so no result may show until the human falls
    // as well.
    if (placement > 1) {
        RunFor(4s);
        ASSERT_FALSE(ResultIsShown());
        Defeat(Player(0));
    }
    SecondsUntil(ResultIsShown);
    EXPECT_EQ(Service<RunHandler>().PlayerPlacement(), placement);
    EXPECT_TRUE(Service<RunHandler>().NewReward());
    const std::array shown{"<#2121FFFF>Blue</color> wins!", "2nd", "3rd", "4th"};
    EXPECT_EQ(TextOf(placement == 1 ? "Winner" : "Placement"), shown.at(placement - 1));
}

// The end of the range is exclusive, so the places are 1 to 4.
INSTANTIATE_TEST_SUITE_P(EveryPlace, PlacementTest, testing::Range(1, 5));

TEST_F(TurnsTest, NothingOfAMatchOutlivesItsScene) {
    StartArena(Field, {.hand = {"rope", "bomb", "spark"}});
    // Awkward moments to leave a match: a rope or bomb in use, a card being aimed, characters in
    // flight, a defeat, and a match that has itself just been restarted.
    const std::vector<Callback> moments{
        [&] {
            Cast("rope", {0.5f, -0.5f}), RunFor(0.3s);
        },
        [&] {
            Cast("bomb", {0.3f, 0}), RunFor(1.5s);
        },
        [&] {
            TapCard("spark"), HoldStick({1, 0});
        },
        [&] { Push(Player(0), 9), Push(Player(1), 9); },
        [&] { Defeat(CurrentPlayer()); },
        [&] { PressKey(Key::S), RunFor(1s); },
    };
    for (const Callback& moment : moments) {
        moment();
        const Ref<PlayerProfile> before = CurrentPlayer();
        PressKey(Key::S);
        RunFrames(3);
        // One of the moments leaves the stick held; letting go keeps that from steering the new
        // match.
        ReleaseStick();
        ASSERT_FALSE(before);
        EXPECT_NEAR(SecondsUntilNextTurn(), 2, 0.1);
        // A timer or defeat left over from the old match would bring another turn or a result
        // within these 4 s.
        EXPECT_FALSE(RunUntilNextTurn(4s) || ResultIsShown());
        EXPECT_EQ(CurrentPlayer().Mana(), 1);
    }
}

TEST_F(TurnsTest, ALevelWithTooFewSpawnPointsStopsTheStart) {
    // Three spawn points remain, and the error has to name the map file and what it lacks.
    const auto dropOne = [](LevelPlan& plan, GameContent&) { plan.Map.SpawnPoints.resize(3); };
    EXPECT_THAT(
        [&] { LoadMatch("flat", {.editLevel = dropOne}); },
        testing::ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("flat.tmj"), HasSubstr("spawn points"))));
}

} // namespace
} // namespace Halvik::Testing

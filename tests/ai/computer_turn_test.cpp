/*
 * Plays turns of computer characters in small arenas drawn as text and checks how they walk, rope,
 * aim, fire, skip and die. Most tests begin with StartItsTurn, which builds the arena, hooks up
 * the counters and gives the first bot an exact amount of mana. The rest only start the arena and
 * then drive the bot's health, states or path directly. Wizard(0) is the human and Wizard(1) the
 * bot that Bot() returns.
 */
#include "ai/a_star_mover.h"
#include "ai/auto_character.h"
#include "ai/in_air_state.h"
#include "ai/melee_state.h"
#include "ai/pathfinding_state.h"
#include "ai/shoot_state.h"
#include "combat/aiming/trajectory.h"
#include "combat/bullets/teleport_bullet.h"
#include "combat/spells/spell_invoker.h"
#include "contracts/messages.h"
#include "scenes/content/game_content.h"
#include "support/arena_test.h"

namespace Halvik::Testing {
namespace {

/// The human stands on a, the computer's characters on b and c.
class ComputerTurnTest : public ArenaTest {
protected:
    inline static const Rows Close{"....a...b..........c", "RRRRRRRRRRRRRRRRRRRR"};

    /// Runs until the first computer character's turn is announced, and gives it mana for that many attacks.
    void StartItsTurn(const Rows& rows, int attacks, int bots = 1) {
        StartArena(rows, {.bots = bots});
        // A rope is launched as a bullet too, so the cast keeps it out of the count of shots.
        PartOf<SpellInvoker>(Wizard(1)).BulletLaunched.Subscribe(
            Bot(), [this](Bullet& shot) { ++(dynamic_cast<TeleportBullet*>(&shot) ? ropes : shots); });
        MessageBroker::Default().Subscribe<TurnSkip>(Bot(), [this] { ++skips; });
        EndTurn();
        // Set after the turn change, so it replaces whatever mana the bot had by then and the
        // number of attacks it can pay for is exact.
        Wizard(1).SetMana(attacks * Attack().ManaCost);
    }

    AutoCharacter& Bot() const { return PartOf<AutoCharacter>(Wizard(1)); }
    static const WeaponData& Attack() { return *Content().ComputerHand.at(1); }

    template <class State>
    bool IsIn() const {
        // Without a current state the cast yields null, so the bot is in no State. A class derived
        // from State counts as well.
        return dynamic_cast<const State*>(Bot().CurrentState()) != nullptr;
    }

    int shots = 0;
    int ropes = 0;
    int skips = 0;
};

TEST_F(ComputerTurnTest, ItWalksIntoRangeFiresWhileItsManaLastsAndThenSkips) {
    StartItsTurn({"..a.............b...", "RRRRRRRRRRRRRRRRRRRR"}, 2);
    ASSERT_TRUE(RunUntilNextTurn(20s));
    RunFor(1s);

    EXPECT_LT(PositionOf(Wizard(1)).x, 18);
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(Wizard(1).Mana(), 0);
    // Mana for two attacks makes two shots, but only one of them has to hit.
    EXPECT_LE(HealthOf(Wizard(0)), FullHealth - Attack().Damage);
}

TEST_F(ComputerTurnTest, ItRopesUpALedge) {
    StartItsTurn({"..a.................", //
                  "RRRRRRRRRRRR........", //
                  "RRRRRRRRRRRR....b...", //
                  "RRRRRRRRRRRRRRRRRRRR"},
                 2);
    SecondsUntil([&] { return shots > 0; }, 15s);
    EXPECT_EQ(ropes, 1);
    // The ledge is three rows high, and 6 is its top at two units a row.
    EXPECT_NEAR(PositionOf(Wizard(1)).y, 6, 0.1);
}

TEST_F(ComputerTurnTest, ItLowersItsArcUnderARoofAndFiresAnywayWhenNoneIsClear) {
    StartItsTurn({"RRRRRRRRRRRRRRRRRRRR", //
                  "R...................", //
                  "R...................", //
                  "R...................", //
                  "R...................", //
                  "R...a...b...........", //
                  "RRRRRRRRRRRRRRRRRRRR"},
                 1);
    SecondsUntil([&] { return HealthOf(Wizard(0)) < FullHealth; }, 10s);

    Restart();
    // The counters belong to the fixture and outlast Restart, so the shot from the first arena has
    // to be cleared.
    shots = 0;
    StartItsTurn({"RRRRRRRRRRRRRRRRRRRR", //
                  "R...................", //
                  "R..a....b...........", //
                  "RRRRRRRRRRRRRRRRRRRR"},
                 1);
    ASSERT_TRUE(RunUntilNextTurn(20s));
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(HealthOf(Wizard(0)), FullHealth);
}

TEST_F(ComputerTurnTest, NothingItSetGoingOutlastsItsTurn) {
    const std::vector<Callback> endings{
        [&] { Bot().GetExploded(PositionOf(Wizard(1)), 1, true); },
        [&] { Defeat(Wizard(1)); },
    };
    // Two endings at two moments make four runs. The counters are not reset in between, so a shot
    // or skip in one run also fails those after it.
    for (const Callback& endTurn : endings) {
        // One frame in, an answer to its aim is on the way; half a second in, the shot is.
        for (const int framesOfAiming : {1, 30}) {
            Restart();
            StartItsTurn(Close, 2, 2);
            SecondsUntil([&] { return IsIn<ShootState>(); });
            RunFrames(framesOfAiming);
            endTurn();
            EXPECT_FALSE(PartOf<Trajectory>(Wizard(1)).IsShown());

            ASSERT_TRUE(RunUntilNextTurn(3s));
            RunFor(1.9s);
            EXPECT_EQ(shots + skips, 0);
            EXPECT_EQ(Wizard(2).Mana(), 1);
        }
    }
}

TEST_F(ComputerTurnTest, AShotItCanNoLongerPayForIsNotFired) {
    StartItsTurn(Close, 1);
    SecondsUntil([&] { return IsIn<ShootState>(); });
    RunFor(0.5s);
    // Aiming is already under way when the mana goes, so the price must be checked at firing and
    // not just on entering the state.
    Wizard(1).SetMana(0);
    ASSERT_TRUE(RunUntilNextTurn(6s));
    EXPECT_EQ(shots, 0);
}

TEST_F(ComputerTurnTest, OnlyTheFirstChangeOfAFrameCountsAndItIsDefeatedOnceBelowOneHealth) {
    StartArena(Close, {.bots = 1});
    int deaths = 0;
    Bot().OnDeath([&deaths](SceneObject&) { ++deaths; });
    Bot().ChangeHP(50, true);
    // This falls in the same frame as the change above, so it is ignored and health stays at 50.
    Bot().ChangeHP(-50, false);
    EXPECT_EQ(Bot().GetCurrentHP(), 50);

    Step();
    // 50 - 49.5 leaves 0.5, which is below one: the bot is defeated and its health reads 0.
    Bot().ChangeHP(-49.5f, false);
    // Lying far below the arena as well must not bring a second death.
    Bot().Object().SetPosition({0, -60});
    RunFrames(5);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Bot().GetCurrentHP(), 0);
    EXPECT_EQ(Bot().CurrentState(), nullptr);
}

/// Notes which state its character is in while it is left.
class WatchedState : public TemplateState {
public:
    // Takes the pointer by reference, so what Exit notes stays with the test after the state is
    // gone.
    WatchedState(AutoCharacter& character, const AiState*& currentAtExit)
        : TemplateState(character), _currentAtExit(currentAtExit) {}

    void Exit() override { _currentAtExit = Character().CurrentState(); }

private:
    const AiState*& _currentAtExit;
};

TEST_F(ComputerTurnTest, AStateIsStillCurrentWhileItIsLeft) {
    StartArena(Close, {.bots = 1});
    const AiState* currentAtExit = nullptr;
    Bot().EnterState<WatchedState>(currentAtExit);
    // Kept only to be compared, never followed, because the state has been left by then.
    const AiState* watched = Bot().CurrentState();
    Bot().EnterState<TemplateState>();
    EXPECT_EQ(currentAtExit, watched);

    Bot().EnterState<WatchedState>(currentAtExit);
    watched = Bot().CurrentState();
    Defeat(Wizard(1));
    EXPECT_EQ(currentAtExit, watched);
    EXPECT_EQ(Bot().CurrentState(), nullptr);
}

TEST_F(ComputerTurnTest, ItTargetsOnlyTheLivingAndKeepsItsTargetWhenThereAreNone) {
    StartItsTurn(Close, 0, 2);
    Defeat(Wizard(2));
    // Repeated, so that a defeated target picked only now and then would still show.
    for (int i = 0; i < 10; ++i) {
        Bot().GetNewTarget();
        EXPECT_EQ(Bot().Target(), Wizard(0).PlayerTransform());
    }
    Defeat(Wizard(0));
    Bot().GetNewTarget();
    EXPECT_EQ(Bot().Target(), Wizard(0).PlayerTransform());
}

TEST_F(ComputerTurnTest, WaypointsLieAboveTheGroundAndSurviveAFailedRequest) {
    StartArena({"a.....b...", "RRRRRRRRRR"}, {.bots = 1});
    AStarMover& mover = Bot().Mover();
    // Of six points, {40, 9} lies beyond the ground and drops out, and the first three are passed
    // over. {5, 9} and {7, 12} remain, both brought down to height 3, one above the ground.
    mover.PathCalculated({.Points = {{1, 9}, {2, 9}, {3, 9}, {5, 9}, {40, 9}, {7, 12}}});
    mover.PathCalculated({.ErrorText = "No way"});

    EXPECT_EQ(CountLogged("No way"), 1);
    EXPECT_EQ(mover.WaypointsRemaining(), 2);
    EXPECT_THAT(mover.GetCurrentPathPoint(), IsNear(Vector3(5, 3), 0.05));
    EXPECT_THAT(mover.GetNextPathPoint(1), IsNear(Vector3(7, 3), 0.05));
    // Each call moves on by one point, so the same call now runs off the end and gives zero.
    EXPECT_EQ(mover.GetNextPathPoint(1), Vector3::Zero);
}

TEST_F(ComputerTurnTest, ATumbleAndAMeleeBothLeadBackToThePath) {
    StartItsTurn({"a..............b....", "RRRRRRRRRRRRRRRRRRRR"}, 0);
    Bot().EnterState<InAirState>(true, 1.0f);
    EXPECT_NEAR(SecondsUntil([&] { return IsIn<PathfindingState>(); }), 2.5, 0.05);

    Place(Wizard(0), PositionOf(Wizard(1)) + Vector2::Right);
    Bot().EnterState<MeleeState>();
    Step();
    EXPECT_TRUE(Bot().Rb2D().IsKinematic());
    EXPECT_LT(Bot().Object().LocalScale().x, 0);
    // Takes the human out of reach, which must end the melee and make the body dynamic again.
    Place(Wizard(0), {1, 2});
    Step();
    EXPECT_TRUE(IsIn<PathfindingState>());
    EXPECT_FALSE(Bot().Rb2D().IsKinematic());
}

} // namespace
} // namespace Halvik::Testing

/*
 * Plays turns in a small arena and checks how a spell gets from its card to a shot: a tap selects
 * the card, the stick aims, and letting go casts and spends mana. The tests mostly act through
 * taps and drags and read the outcome from bullets, aiming dots, the card bar and the mana.
 * Selection outlasts a single drag, so some tests drag again without tapping to show what
 * survived.
 */
#include "combat/aiming/trajectory.h"
#include "combat/spells/spell_selector.h"
#include "scenes/content/game_content.h"
#include "support/arena_test.h"
#include "ui/hud/skill_button_bar.h"

namespace Halvik::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CastingTest : public ArenaTest {
protected:
    static std::vector<std::string> CardsOnBar() {
        std::vector<std::string> ids;
        for (const auto& card : Cards())
            ids.push_back(card->ID());
        return ids;
    }

    static std::string ManaShown() { return FindObject("Mana")->GetComponentInChildren<Label>()->Text(); }
    static bool LooksSelected(std::string_view id) {
        return Card(id)->ButtonGraphic()->GetSprite().Name() == Spell(id)->UISelected.Name();
    }
    static void LockAllSpells(LevelPlan&, GameContent& content) { content.Book.Initial.clear(); }
};

TEST_F(CastingTest, AFullShotInAnyDirectionLeavesAtItsRangeAndLandsWhereTheDotsEnd) {
    const std::string ground(70, 'R');
    StartArena({"b" + std::string(34, '.') + "a", ground}, {.hand = {"spark"}});
    // Thirty directions, leaving out the cone between 235 and 305 degrees that points steeply
    // down.
    for (int degrees = -55; degrees <= 235; degrees += 10) {
        SCOPED_TRACE(degrees);
        // Off the ground, so that the low shots do not blast the caster.
        Place(CurrentPlayer(), {71, 12});
        // A static body hangs in the air; a dynamic one would fall away from the place the aim was
        // made from.
        CurrentPlayer().Rigidbody2D()->SetType(BodyType::Static);
        const Vector2 direction = Rotated(Vector2::Right, static_cast<float>(degrees));
        // The stick is pushed past full, to 1.2, yet the speed must stay at SpellRange, so the
        // push is capped at 1.
        const Ref<Bullet> shot = Cast("spark", direction * 1.2f);
        ASSERT_TRUE(shot);
        EXPECT_THAT(shot->Body().Velocity(), IsNear(direction * SpellRange, 0.01f));

        const Vector2 promised = PartOf<Trajectory>(CurrentPlayer()).EndPoint();
        ASSERT_TRUE(RunUntil([&] { return !shot->IsRunning(); }, 5s));
        EXPECT_THAT(shot->Position().XY(), IsNear(promised, 1));
        EndTurn();
        Place(Wizard(0), {1, 2});
        Place(Wizard(1), {1, 2});
    }
}

TEST_F(CastingTest, ThePushOfTheStickSetsTheSpeedAndTheDeadZoneCancels) {
    StartArena(Field);
    const PlayerProfile& caster = CurrentPlayer();
    const Vector2 stood = PositionOf(caster);
    const auto dotParts = [&] {
        return PartOf<TrajectoryDot>(caster).Object().GetComponentsInChildren<SpriteRenderer>();
    };
    TapCard("spark");
    HoldStick({0.9f, 0});
    EXPECT_NE(dotParts().back()->GetColor(), Color::Red);
    // This push is about 0.22 long, inside the dead zone: the dots stay up but turn red, and
    // letting go casts nothing.
    HoldStick({0.2f, 0.1f});
    EXPECT_TRUE(PartOf<Trajectory>(caster).IsShown());
    EXPECT_EQ(dotParts().back()->GetColor(), Color::Red);
    ReleaseStick();
    EXPECT_FALSE(PartOf<Trajectory>(caster).IsShown());
    EXPECT_THAT(Bullets(), IsEmpty());
    EXPECT_THAT(PositionOf(caster), IsNear(stood, 0.01f));

    // The cancelled aim left the card selected, so no new tap is needed. A push of (-0.3, 0.4) is
    // 0.5 long, which gives half the full speed.
    DragStickAndRelease({-0.3f, 0.4f});
    ASSERT_EQ(Bullets().size(), 1);
    EXPECT_NEAR(Bullets()[0]->Body().Speed(), SpellRange / 2, 0.01f);
}

TEST_F(CastingTest, NothingIsCastWhileShootingIsBarredOrOnceTheTurnIsOver) {
    StartArena(Field);
    TapCard("spark");
    Game::ShootingDisabled() = true;
    DragStickAndRelease({1, 0});
    Game::ShootingDisabled() = false;
    Game::RoomState() = RoomState::Completed;
    DragStickAndRelease({1, 0});
    Game::RoomState() = RoomState::InProgress;
    EXPECT_EQ(CurrentPlayer().Mana(), 1);

    // The aim is still held when the turn runs out, so the late release must not fire.
    HoldStick({0, 1});
    ASSERT_TRUE(RunUntilNextTurn());
    EXPECT_FALSE(PartOf<Trajectory>(Wizard(0)).IsShown());
    ReleaseStick();
    EXPECT_THAT(Bullets(), IsEmpty());
}

TEST_F(CastingTest, FallingTilesBreakOffAnAimAndLeaveItsCardSelected) {
    StartArena({"#..........", "#..........", "#.......a.b", "RRRRRRRRRRR"});
    CurrentPlayer().SetMana(2);
    // The low shot to the left hits the wall in column 0, and the tiles falling from it take the
    // stick away in the middle of the next aim.
    Cast("spark", {-1, 0.15f});
    TapCard("spark");
    HoldStick({0, 1});
    ASSERT_TRUE(RunUntil([] { return !StickIsShown(); }, 2s));
    ReleaseStick();
    EXPECT_EQ(CurrentPlayer().Mana(), 1);
    EXPECT_FALSE(PartOf<Trajectory>(CurrentPlayer()).IsShown());

    ASSERT_TRUE(RunUntil(StickIsShown, 5s));
    RunFor(0.5s);
    // No tap comes before this drag; the mana going from 1 to 0 proves that the card was still
    // selected.
    DragStickAndRelease({-1, 0.5f});
    EXPECT_EQ(CurrentPlayer().Mana(), 0);
}

TEST_F(CastingTest, OneCardIsSelectedAtATimeAndOnlyIfItCanBePaid) {
    StartArena(Field, {.hand = {"spark", "gust", "fireball"}});
    const auto& invoker = PartOf<SpellInvoker>(CurrentPlayer());
    // The turn starts with 1 mana, too little for this card, so the tap selects nothing.
    TapCard("fireball");
    EXPECT_FALSE(invoker.HasSpell());

    TapCard("spark");
    TapCard("gust");
    EXPECT_FALSE(LooksSelected("spark"));
    EXPECT_TRUE(LooksSelected("gust"));
    TapCard("gust");
    EXPECT_FALSE(LooksSelected("gust"));
    EXPECT_FALSE(invoker.HasSpell());

    ASSERT_TRUE(Cast("gust", {-1, 0.5f}));
    TapCard("spark");
    EXPECT_FALSE(invoker.HasSpell());
}

TEST_F(CastingTest, ACastIsPaidAtOnceAndItsCardReplacedHalfASecondLater) {
    StartArena(Field);
    PlayerProfile& caster = CurrentPlayer();
    caster.SetMana(3);
    // The reference turns false once the button is destroyed, which the last check relies on. The
    // position is taken now because the card will leave it.
    const Ref<SkillButton> second = Cards().at(1);
    const Vector2 onCard = second->GetComponent<Button>()->Center();
    Tap(onCard);
    DragStickAndRelease({-1, 0.5f});
    EXPECT_EQ(caster.Mana(), 2);
    EXPECT_EQ(ManaShown(), "2");
    // The spell list is refilled at once, while the bar shows three cards until the new one
    // arrives.
    EXPECT_EQ(PartOf<SpellSelector>(caster).Spells().size(), 4);
    EXPECT_THAT(Cards(), testing::AllOf(testing::SizeIs(3), testing::Not(testing::Contains(second))));

    // The card that is flying off is spent.
    Tap(onCard);
    EXPECT_FALSE(PartOf<SpellInvoker>(caster).HasSpell());
    EXPECT_NEAR(SecondsUntil([] { return Cards().size() == 4; }), 0.5, 0.06);
    RunFrames(2);
    EXPECT_FALSE(second);
}

TEST_F(CastingTest, CardsStillOnTheirWayAtTheEndOfATurnWaitForTheirOwner) {
    StartArena(Field, {.hand = {"heal", "shield", "spark"}});
    CurrentPlayer().SetMana(2);
    TapCard("heal");
    TapCard("shield");
    ASSERT_EQ(CurrentPlayer().Mana(), 0);
    TapButton("Skip");
    RunFor(0.9s);
    EXPECT_THAT(Cards(), IsEmpty());

    ASSERT_TRUE(RunUntilNextTurn());
    RunFor(0.5s);
    // The rival was dealt the same hand, so this is its bar, untouched by the other wizard's
    // casts.
    EXPECT_THAT(CardsOnBar(), ElementsAre("heal", "shield", "spark"));
    EndTurn();
    // Back with the first wizard: the kept card has moved to the front, and the two drawn ones, of
    // unknown kind, follow it.
    EXPECT_THAT(CardsOnBar(), ElementsAre("spark", testing::_, testing::_));
}

TEST_F(CastingTest, WithNoSpellUnlockedTheHandIsEmptyAndTheTurnGoesOn) {
    StartArena(Field, {.editLevel = LockAllSpells});
    EXPECT_THAT(Cards(), IsEmpty());
    PartOf<SpellInvoker>(CurrentPlayer()).LaunchSpell({}, Vector2::Up);
    EXPECT_THAT(Bullets(), IsEmpty());
    EXPECT_EQ(CurrentPlayer().Mana(), 1);
    EndTurn();
}

TEST_F(CastingTest, WithNothingToDrawFromTheCastCardIsDealtAgain) {
    StartArena(Field, {.hand = {"gust"}, .editLevel = LockAllSpells});
    CurrentPlayer().SetMana(2);
    ASSERT_TRUE(Cast("gust", {-1, 0.5f}));
    RunFor(1s);
    EXPECT_THAT(CardsOnBar(), ElementsAre("gust"));
    EXPECT_TRUE(Cast("gust", {-1, 0.5f}));
}

} // namespace
} // namespace Halvik::Testing

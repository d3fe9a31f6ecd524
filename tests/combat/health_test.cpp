/*
 * Damages, heals, shields and defeats wizards, partly through real casts and partly by calling the
 * character directly, and checks health, movement and the HUD. Full health is 100 and a spell
 * changes it by 20. Health can be damaged once a frame, so a step has to run before the next
 * damage counts.
 */
#include "combat/character/player_character.h"
#include "combat/spells/shield_handler.h"
#include "contracts/messages.h"
#include "contracts/upgrade_id.h"
#include "match/progression/stat_manager.h"
#include "support/arena_test.h"
#include "ui/hud/hp_bar.h"

namespace Halvik::Testing {
namespace {

class HealthTest : public ArenaTest {
protected:
    PlayerCharacter& Rival() const { return PartOf<PlayerCharacter>(Wizard(1)); }
    static std::string HealthShown(const PlayerProfile& player) {
        return PartOf<HPBar>(player).GetComponentInChildren<Label>()->Text();
    }
};

TEST_F(HealthTest, AHitHurtsAndKnocksBackWithoutEndingTheTurn) {
    StartArena(Field);
    const Vector2 stood = PositionOf(Wizard(1));
    Place(Wizard(0), stood - Vector2{5, 0});
    Cast("spark", {1, 0});
    RunFor(3s);
    EXPECT_EQ(HealthOf(Wizard(1)), FullHealth - SpellDamage);
    EXPECT_EQ(HealthShown(Wizard(1)), "80");
    EXPECT_GT(PositionOf(Wizard(1)).x, stood.x + 0.5f);
    EXPECT_FALSE(Rival().TakesFallDamage());
    EXPECT_EQ(&CurrentPlayer(), &Wizard(0));
}

TEST_F(HealthTest, AfterADamageNothingElseCountsInThatFrame) {
    StartArena(Field);
    // From 100 the heal gives 105 and the first damage 95. That damage closes the frame, so the
    // second -10, the +30 and the call after the loop change nothing.
    for (const float change : {5.0f, -10.0f, -10.0f, 30.0f})
        Rival().ChangeHP(change, false);
    Rival().ChangeHP(0, true);
    EXPECT_EQ(Rival().GetCurrentHP(), 95);
    Step();
    Rival().ChangeHP(-10, false);
    EXPECT_EQ(Rival().GetCurrentHP(), 85);
}

TEST_F(HealthTest, OnePushAFrameAndNeverIntoTheGround) {
    StartArena(Field);
    // The launch is 10 long and points away from the blast: one at (3, -4) gives (-6, 8). A blast
    // from above loses its downward part and the rest is stretched back to 10, which leaves
    // nothing when it is straight overhead.
    const struct {
        Vector2 FromMiddle;
        Vector2 Launch;
    } blasts[] = {{{3, -4}, {-6, 8}}, {{-0.1f, 3}, {10, 0}}, {{0, 3}, {0, 0}}};
    int pushes = 0;
    Rival().OnDamageTaken([&] { ++pushes; });
    for (const auto& blast : blasts) {
        Place(Wizard(1), {41, 2});
        Rival().GetExploded(Vector2{41, 3} + blast.FromMiddle, 10, true);
        // This stronger blast comes in the same frame and must have no effect.
        Rival().GetExploded({40, 2}, 50, true);
        EXPECT_THAT(Wizard(1).Rigidbody2D()->Velocity(), IsNear(blast.Launch, 0.01f));
        Step();
    }
    // The third blast counts as well, though it moved nobody.
    EXPECT_EQ(pushes, 3);
}

TEST_F(HealthTest, HealingRaisesTheMaximum) {
    StartArena(Field, {.hand = {"heal"}});
    TapCard("heal");
    EXPECT_EQ(HealthShown(Wizard(0)), "120");
    EXPECT_EQ(Save().GetValue(Game::PlayerMaxHpKey, 0.0f), FullHealth + SpellDamage);
    EXPECT_EQ(Wizard(0).Mana(), 0);

    Wizard(1).Stats()->UpgradeStat(UpgradeID::Heal);
    // The message names one wizard's transform, so the other must stay at 120.
    MessageBroker::Default().Publish(OnAbilityUpgraded{UpgradeID::Heal, Wizard(1).PlayerTransform()});
    EXPECT_EQ(HealthOf(Wizard(1)), FullHealth + Wizard(1).Stats()->GetStatTierValue(UpgradeID::Heal));
    EXPECT_EQ(HealthOf(Wizard(0)), FullHealth + SpellDamage);
}

TEST_F(HealthTest, EachShieldPointAbsorbsOneDamage) {
    StartArena(Field, {.hand = {"shield"}});
    auto& wizard = PartOf<PlayerCharacter>(Wizard(0));
    const SceneObject& bubble = *wizard.Object().Find("Shield");
    EXPECT_FALSE(bubble.ActiveSelf());
    TapCard("shield");
    MessageBroker::Default().Publish(OnAbilityUpgraded{UpgradeID::Shield, wizard.Object()});
    EXPECT_EQ(PartOf<ShieldHandler>(Wizard(1)).ShieldHP(), 0);

    const auto hitTwiceAtOnce = [&] {
        wizard.ChangeHP(-30, false);
        wizard.ChangeHP(-30, false);
        RunFor(0.3s);
        return std::pair(wizard.GetCurrentHP(), bubble.ActiveSelf());
    };
    RunFor(0.3s);
    EXPECT_EQ(hitTwiceAtOnce(), std::pair(FullHealth, true));
    EXPECT_EQ(bubble.LocalScale(), Vector3::One);
    EXPECT_EQ(hitTwiceAtOnce(), std::pair(FullHealth, false));
    // With the shield gone, one of the two hits lands and the other is dropped by the limit of one
    // damage a frame: 30 lost, not 60.
    EXPECT_EQ(hitTwiceAtOnce(), std::pair(FullHealth - 30, false));
}

TEST_F(HealthTest, ACompletedRoomProtectsFromBlastsButNotFromTheAbyss) {
    StartArena(Field);
    MessageBroker::Default().Publish(OnRoomComplete{});
    Rival().GetExploded({0, 0}, 10, true);
    Rival().ChangeHP(-10, false);
    EXPECT_LT(Wizard(1).Rigidbody2D()->Speed(), 0.01f);
    EXPECT_EQ(Rival().GetCurrentHP(), FullHealth);

    // Beyond the edge of the field there is no ground, and the fall still counts in a completed
    // room.
    Place(Wizard(1), {-10, 2});
    EXPECT_TRUE(RunUntil([&] { return Wizard(1).Defeated(); }, 3s));
}

TEST_F(HealthTest, FallingPastEveryZoneDefeatsOnceAndAReviveRestoresTheHealth) {
    // Three players, so that two are left after the defeat.
    StartArena(Field, {.humans = 3});
    Place(Wizard(1), {-900, -45});
    RunFor(2s);
    Rival().ChangeHP(0, true);
    EXPECT_FALSE(Rival().IsRunning());
    EXPECT_EQ(CountLogged(" has been defeated!!"), 1);

    Rival().Object().SetPosition({41, 2});
    MessageBroker::Default().Publish(OnPlayerRevived{});
    EXPECT_TRUE(Rival().IsRunning());
    EXPECT_EQ(Rival().GetCurrentHP(), FullHealth);
    // The character runs again, but the profile keeps its mark of defeat.
    EXPECT_TRUE(Wizard(1).Defeated());
}

} // namespace
} // namespace Halvik::Testing

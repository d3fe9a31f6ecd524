/*
 * Flies the bullets of the spells in a small arena and measures how long they last, where they end
 * and whom they hurt. Most are launched from a card that is in no hand, which skips the turn: the
 * card lends a bullet from its pool, and the end of the flight counts it and gives it back, so a
 * later launch may get the same object. The second fixture hangs guns high above the ground and
 * checks triggers, reloading and extra shots.
 */
#include "ai/enemy_shooter.h"
#include "combat/bullets/napalm_pellet.h"
#include "combat/bullets/split_bullet.h"
#include "combat/shooters/player_shooter.h"
#include "combat/spells/spell_data_instance.h"
#include "combat/spells/teleporter.h"
#include "contracts/upgrade_id.h"
#include "match/progression/stat_manager.h"
#include "scenes/content/level_content.h"
#include "support/arena_test.h"
#include "terrain/explosions/target_outline_drawer.h"

namespace Halvik::Testing {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class BulletsTest : public ArenaTest {
protected:
    // Rows run from top to bottom, and a and b mark where the wizards stand. A tile is 2 units
    // wide and high, so two rows of ground put the surface at height 4.
    inline static const Rows Lawn{"..........a...................b.........",
                                  "########################################",
                                  "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR"};

    /// A card that is in no hand, to launch from anywhere.
    SpellDataInstance LooseCard(std::string_view id) const {
        return {Spell(id), *Wizard(0).PlayerTransform(), Wizard(0).Stats(), PartOf<Teleporter>(Wizard(0))};
    }

    Bullet& Launch(SpellDataInstance& card, Vector2 from, Vector2 direction) {
        Bullet& bullet = *card.GetSpell();
        // The callback keeps a reference to the card, so the card has to outlive the flight.
        // Counting here would also reveal a flight that ended twice.
        bullet.LaunchBullet(from, direction, [&](Bullet& ended) {
            ++FlightsEnded;
            card.ReturnToPool(ended);
        });
        return bullet;
    }

    double SecondsUntilGone(const Bullet& bullet) {
        // Asks whether the bullet is running, not whether it exists, because a pooled bullet is
        // still there after its flight.
        return SecondsUntil([&] { return !bullet.IsRunning(); });
    }

    int FlightsEnded = 0;
};

TEST_F(BulletsTest, EveryFlightEndsOnceAndOnlyAnImpactBlasts) {
    StartArena(Lawn);
    SpellDataInstance card = LooseCard("fireball");
    const auto flown = [&](Vector2 from, Vector2 direction) {
        const Bullet& bullet = Launch(card, from, direction);
        SecondsUntilGone(bullet);
        return bullet.Position();
    };
    // Both shots start left of the map with no ground beneath them. The near one ends above -20,
    // the far one falls past -190, and neither may leave an explosion.
    EXPECT_GT(flown({-10, 5}, {0, -2}).y, -20);
    EXPECT_LT(flown({-900, 5}, {0, -2}).y, -190);
    EXPECT_FALSE(FindObject(Spell("fireball")->ExplosionPattern.Name()));

    // Straight into the seam of two tiles, with a bullet that has flown before.
    flown({42, 9}, {0, -2});
    EXPECT_TRUE(FindObject(Spell("fireball")->ExplosionPattern.Name()));
    // Three launches and three endings, the last one with an impact that touches two tiles at
    // once.
    EXPECT_EQ(FlightsEnded, 3);
}

TEST_F(BulletsTest, StatsCountAsTheyStoodWhenABulletWasFirstUsed) {
    StartArena(Lawn);
    SpellDataInstance card = LooseCard("spark");
    // Taken and returned before the upgrade, so one bullet in the pool has already been used with
    // the old stats.
    Bullet& early = *card.GetSpell();
    card.ReturnToPool(early);
    StatManager& stats = *Wizard(0).Stats();
    stats.UpgradeStat(UpgradeID::Range);

    // This launch gets a bullet first used after the upgrade, so it has the longer range. The next
    // one gets the early bullet, which keeps the plain range.
    EXPECT_NEAR(Launch(card, {9, 9}, {0, 1}).Body().Speed(), SpellRange * stats.GetStatValue(UpgradeID::Range), 0.01f);
    EXPECT_NEAR(Launch(card, {9, 9}, {0, 1}).Body().Speed(), SpellRange, 0.01f);
    // A direction up to length 1 is a share of the range; a longer one is taken as the velocity
    // itself, here 2.
    EXPECT_NEAR(Launch(card, {9, 9}, {0, 2}).Body().Speed(), 2, 0.01f);
}

TEST_F(BulletsTest, ABombGoesOffHoweverItWasThrown) {
    StartArena(Field, {.hand = {"bomb"}});
    SpellDataInstance card = LooseCard("bomb");
    // Three weak throws, level, downward and slanting, and two strong ones. Each has to outlast
    // the fuse and still be over within 8 seconds.
    for (const Vector2 stick : {Vector2{0.26f, 0}, {0, -0.26f}, {0.2f, -0.2f}, {0.7f, 0}, {0.1f, 0.95f}}) {
        SCOPED_TRACE(testing::PrintToString(stick));
        // Moved far from the throw, so that no wizard stands in the bomb's way.
        Place(Wizard(0), {77, 2});
        Place(Wizard(1), {77, 2});
        const Bullet& bomb = Launch(card, {5, 2.6f}, stick);
        const double flight = SecondsUntilGone(bomb);
        EXPECT_GT(flight, BombFuse.count());
        EXPECT_LT(flight, 8);
    }
    EXPECT_LT(SecondsUntilGone(Launch(card, {6, 1.6f}, {-0.4f, -0.8f})), 2 * BombFuse.count()) << "buried";
}

TEST_F(BulletsTest, ABombBlastsAllAroundItUnlessItsFlightHasEnded) {
    StartArena(Field);
    SpellDataInstance card = LooseCard("bomb");
    const Vector2 besideRival = PositionOf(Wizard(1)) + Vector2{2.5f, 3};
    Bullet& dud = Launch(card, besideRival, {0, -2});
    RunFor(BombFuse);
    // Ended after one fuse length, before the blast. Two more fuse lengths follow without damage,
    // so a countdown must not outlive its flight.
    dud.DestroyBullet();
    RunFor(2 * BombFuse);
    EXPECT_EQ(HealthOf(Wizard(1)), FullHealth);

    // The same throw, left alone this time, is the counterpart: it does hurt the rival, so the
    // spot was within reach of the blast.
    SecondsUntilGone(Launch(card, besideRival, {0, -2}));
    EXPECT_EQ(HealthOf(Wizard(1)), FullHealth - SpellDamage);

    // The dud starts afresh.
    ASSERT_EQ(&Launch(card, {5, 5}, {0, -2}), &dud);
    // The pool has handed out the same bullet again. Anything left of its first countdown would
    // end this flight too early.
    EXPECT_GT(SecondsUntilGone(dud), BombFuse.count() + 0.5);
}

TEST_F(BulletsTest, AMineLiesInWaitForWhoeverWalksIntoIt) {
    StartArena(Lawn, {.hand = {"mine"}});
    const Ref<Bullet> mine = Cast("mine", {0.4f, 0.4f});
    EndTurn();
    // The turn has passed to the rival, and the mine must outlast that change and come to rest
    // without going off.
    RunFor(2s);
    ASSERT_TRUE(mine->IsRunning());
    EXPECT_LT(mine->Body().Speed(), 0.01f);

    // The stick now moves the rival, who stands to the right of the mine and so walks into it.
    HoldStick({-1, 0});
    SecondsUntilGone(*mine);
    EXPECT_EQ(HealthOf(Wizard(1)), FullHealth - SpellDamage);
    EXPECT_EQ(HealthOf(Wizard(0)), FullHealth);
}

TEST_F(BulletsTest, TheRopePassesWizardsAndTakesItsCasterWhereItLands) {
    // With tiles 2 units wide, the caster stands near 5 and the rival near 9, right in the path of
    // the level throw.
    StartArena({"..a.b...........", "RRRRRRRRRRRRRRRR"}, {.hand = {"rope"}});
    const PlayerProfile& caster = CurrentPlayer();
    const Vector2 stood = PositionOf(caster);
    const Ref<Bullet> rope = Cast("rope", {1, 0});
    SecondsUntilGone(*rope);
    const float landed = rope->Position().x;
    // Proves that the rope flew on past the rival instead of ending at them.
    ASSERT_GT(landed, PositionOf(Wizard(1)).x + 2);

    // Held during the wait so that the caster would walk at once if able to. The first movement
    // comes about 1.45 seconds later and is the jump itself.
    HoldStick({-1, 0});
    EXPECT_NEAR(SecondsUntil([&] { return Distance(PositionOf(caster), stood) > 0.1f; }), 1.45, 0.06);
    EXPECT_THAT(PositionOf(caster), IsNear(Vector2{landed, 3}, 1));
    // The caster has already arrived here, but the teleport takes another 0.3 seconds to finish.
    // After that the caster drops onto the ground at height 2.
    EXPECT_NEAR(SecondsUntil([&] { return !PartOf<Teleporter>(caster).Teleporting(); }), 0.3, 0.04);
    ReleaseStick();
    RunFor(1s);
    EXPECT_NEAR(PositionOf(caster).y, 2, 0.05f);
    EXPECT_EQ(HealthOf(Wizard(1)), FullHealth);
}

TEST_F(BulletsTest, TheRopeDropsAtABarrierAndFailsInsideTheGround) {
    StartArena(
        Lawn, {.editLevel = [](LevelPlan& plan, GameContent&) {
            // A narrow upright zone starting at 30.9, above the ground and right of the second
            // launch point, tagged to stop bullets.
            plan.Map.Zones.push_back({std::string(Game::StopBulletsTag), Rect::FromCorners({30.9f, 6}, {32, 20})});
        }});
    SpellDataInstance card = LooseCard("rope");
    // Starts a tenth of a unit above the surface, so the rope is in the ground from the outset. It
    // ends almost at once and takes nobody along.
    EXPECT_LT(SecondsUntilGone(Launch(card, {41, 4.1f}, {0, 1})), 0.05);
    EXPECT_FALSE(PartOf<Teleporter>(Wizard(0)).Teleporting());

    Launch(card, {25, 12}, {1, 0});
    RunFor(4s);
    // The rope met the zone in the air and fell straight down, so the caster stands at its foot,
    // on the surface at 4.
    EXPECT_THAT(PositionOf(Wizard(0)), IsNear(Vector2{31, 4}, 0.1f));
}

TEST_F(BulletsTest, ASplitShotFansOutAroundItsHeading) {
    StartArena(Lawn);
    SpellDataInstance card = LooseCard("split");
    // The pieces come from a pool of sparks, so what flies out of the shell is a different spell
    // from the one launched.
    const auto children = std::make_shared<Utils::Pool>(true, Spell("spark")->BulletTemplate, 0, nullptr);
    const auto launch = [&](Vector2 from) -> auto& {
        auto& shell = dynamic_cast<SplitBullet&>(Launch(card, from, {20, 0}));
        shell.InitSplitBullet(
            {}, {0.5f, 0}, false, Wizard(0).Stats(), Spell("split"), children, 3,
            [](Bullet& ended) { ended.Object().SetActive(false); }, [](int) {});
        return shell;
    };
    // Half a unit above the ground, the shell lands before its half second is up, and so no pieces
    // appear. From a height of 30 it has time to split.
    launch({1, 4.5f});
    RunFor(1s);
    EXPECT_THAT(Bullets(), IsEmpty());

    EXPECT_NEAR(SecondsUntilGone(launch({1, 30})), 0.5, 0.03);
    // At the split the shell moves at about {20, -9.81}, and its pieces get half of that, roughly
    // {10, -4.9}. The first keeps this heading; the others are turned 15 degrees to either side.
    const Vector2 halfOfShell = (Vector2{20, 0} + Vector2::Down * 9.81f) / 2;
    const auto fan = Bullets();
    ASSERT_THAT(fan, SizeIs(3));
    for (std::size_t i = 0; const float turn : {0.0f, 15.0f, -15.0f})
        EXPECT_THAT(fan[i++]->Body().Velocity(), IsNear(Rotated(halfOfShell, turn), 0.3f));
}

TEST_F(BulletsTest, NapalmBurnsComputerCharactersInTicksUntilItIsSpent) {
    StartArena(Field, {.bots = 1});
    const auto pool = std::make_shared<Utils::Pool>(true, Spell("napalm")->BulletTemplate, 0, nullptr);
    const float healthy = HealthOf(Wizard(1));
    // The first round burns at a human player and the second at the computer's character; health
    // is compared after both.
    for (const std::size_t victim : {0, 1}) {
        NapalmPellet& pellet = *pool->GetElement<NapalmPellet>();
        pellet.Spawned(pool, 0.5f);
        // Static, so that the pellet hangs beside its victim instead of falling away.
        pellet.Body().SetType(BodyType::Static);
        pellet.Object().SetPosition(PositionOf(Wizard(victim)) + Vector2{1.08f, 1});
        EXPECT_NEAR(SecondsUntilGone(pellet), 3, 0.05);
    }
    EXPECT_EQ(HealthOf(Wizard(0)), FullHealth);
    // Twelve ticks in 3 seconds is one each quarter second. The tolerance allows one tick more or
    // less at the edges.
    EXPECT_NEAR((healthy - HealthOf(Wizard(1))) / Spell("napalm")->Damage, 12, 1.01f);
}

class ShootersTest : public BulletsTest {
protected:
    /// High above the ground, so that what is never launched takes a while to land.
    static SceneObject& Holder() {
        SceneObject& holder = SceneObject::Create("Holder");
        holder.SetPosition({5, 60});
        holder.AddComponent<StatManager>();
        return holder;
    }

    static std::shared_ptr<const WeaponData> SparkThatReloadsIn(Seconds time) {
        // Works on a copy, so the catalogue's spark keeps its own reload time.
        WeaponData weapon = *Spell("spark");
        weapon.ReloadSpeed = time;
        return std::make_shared<WeaponData>(weapon);
    }

    PlayerShooter& ArmedShooter() {
        auto& shooter = Holder().AddComponent<PlayerShooter>(PlayerShooter::Setup{
            .BazookaData = SparkThatReloadsIn(1s),
            .GrenadeData = Spell("bomb"),
            .SplitBullet = Spell("split"),
            .MineData = Spell("mine"),
            .NinjaRopeData = Spell("rope"),
            .BulletContainer = SceneObject::Create("Shell"),
            .OutlineDrawer = PartOf<TargetOutlineDrawer>(Wizard(0)),
        });
        // The callback of the gun adds to the same counter as the loose card's, so the tests read
        // both in one place.
        shooter.ShootingEnabled([this] { ++FlightsEnded; });
        shooter.ChangeWeaponMode(WeaponMode::Shooter);
        return shooter;
    }
};

TEST_F(ShootersTest, TheBazookaLaunchesOnlyItsExtrasAndReloads) {
    StartArena(Field);
    PlayerShooter& shooter = ArmedShooter();
    // Each of these upgrades adds an extra bullet to the shot, a bomb and a mine.
    shooter.GetComponent<StatManager>()->UpgradeStat(UpgradeID::GrenadeAmount);
    shooter.GetComponent<StatManager>()->UpgradeStat(UpgradeID::Mine);
    PlayerShooter::Trigger shoot;
    // Fills in the trigger that is called below and returns the range, so it has to come first.
    EXPECT_EQ(shooter.GetInfo(shoot), SpellRange);
    shoot({5, 70}, {0, 9});
    // Still reloading, so this shot is refused and logged, and adds no bullets.
    shoot({5, 70}, {0, 9});
    EXPECT_EQ(CountLogged("Cannot Shoot"), 1);

    std::map<std::string, float> speeds;
    for (const auto& bullet : Bullets())
        speeds[bullet->Object().Name()] = bullet->Body().Speed();
    // Sorted by name. The spark exists but does not move, while the bomb and the mine fly; the
    // mine is at least a quarter faster than the range.
    EXPECT_THAT(speeds, testing::ElementsAre(testing::Pair("bomb", SpellRange),
                                             testing::Pair("mine", testing::Ge(1.25f * SpellRange)),
                                             testing::Pair("spark", 0)));

    EXPECT_NEAR(SecondsUntil([&] { return shooter.CanShoot(); }), 1, 0.04);
    shoot({5, 70}, {0, 1});
    EXPECT_THAT(Bullets(), SizeIs(4));
}

TEST_F(ShootersTest, ShellsWithoutAPoolOrAPatternAreLogged) {
    StartArena(Field);
    PlayerShooter& shooter = ArmedShooter();
    shooter.GetComponent<StatManager>()->UpgradeStat(UpgradeID::BulletSplit);
    shooter.PullTheTrigger({}, {1, 0});
    RunFor(0.6s);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(StartsWith("<color=red>ERROR</color>A split needs a pool")));
    // The missing pool costs the split but not the ending of the flight, so the gun becomes ready
    // again. The second half relies on that.
    EXPECT_EQ(FlightsEnded, 1);
    ASSERT_TRUE(shooter.CanShoot());

    // Brought down from 60 so that the shell hits the ground within the short wait and gets as far
    // as looking for its explosion pattern.
    shooter.Object().SetPosition({5, 2.5f});
    shooter.PullTheTrigger({}, {1, 0});
    RunFor(0.4s);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(StartsWith("<color=red>ERROR</color>split has no pattern")));
}

TEST_F(ShootersTest, TheEnemyGunReloadsByTheClockOrWhenItsBulletIsGone) {
    StartArena(Field);
    for (const Seconds reload : {0s, 3s}) {
        auto& gun = Holder().AddComponent<EnemyShooter>(SparkThatReloadsIn(reload));
        gun.PullTheTrigger({-20, 0}, {0, -0.5f});
        // The second pull comes while the first bullet is in the air and is ignored, with either
        // reload time.
        gun.PullTheTrigger({-20, 0}, {0, -0.5f});
        ASSERT_THAT(Bullets(), SizeIs(1));
        EXPECT_NEAR(Bullets()[0]->Body().Speed(), SpellRange / 2, 0.01f);
        const double flight = SecondsUntilGone(*Bullets()[0]);
        // What is left to wait is the reload time minus the flight, but not less than zero. With
        // no reload time the gun is ready as soon as the bullet is gone; with 3 seconds and a
        // flight of 1, it would take 2 more.
        EXPECT_NEAR(SecondsUntil([&] { return gun.CanShoot(); }), std::max(reload.count() - flight, 0.0), 0.04);
    }
    EXPECT_EQ(CountLogged("Cooldown is 3"), 1);
}

} // namespace
} // namespace Halvik::Testing

/*
 * Checks what explosions do to the bodies, kegs and aim outlines around them. Each test builds a
 * small level from a drawing, adds recording dummies or props, sets off a blast, and then reads
 * the dummies' call lists or sees whether an object still exists. A cell is two world units wide,
 * so halving a point and rounding down gives its cell. Direct blasts are checked at once, while
 * kegs need simulated time to land, jump and go off.
 */
#include "terrain/explosions/explosion.h"

#include "contracts/game.h"
#include "engine/render/sprite_renderer.h"
#include "match/levels/room_handler.h"
#include "support/terrain_test.h"
#include "terrain/explosions/exploding_object.h"

namespace Halvik::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ExplosionTest : public TerrainTest {
protected:
    /// On a red floor whose top is at height 2, with a blue stone in cell (5, 1) and nothing below cell (6, 0).
    Ref<ExplodingObject> BuildWithKeg(Vector2 base) {
        LevelMap level = Drawn({".....#.", "RRRRRR#"});
        level.Props = {base};
        level.Zones = {{std::string(Game::DeathTag), {-20, -20, 60, 10}}};
        Build(level);
        RunFor(1.5s);
        return Terrain->Object().Parent()->GetComponentInChildren<ExplodingObject>();
    }
};

TEST_F(ExplosionTest, APatternStrikesOnceFromItsCornerAndTheNearestCellComesFirst) {
    Build(Drawn({"R"}));
    const Dummy& near = AddDummy({14, 10.5f}, BodyType::Static);
    const Dummy& far = AddDummy({11, 0.5f}, BodyType::Static);
    const Dummy& outside = AddDummy({16.7f, 2}, BodyType::Static);

    // The point (11.9, 11.9) lies in cell (5, 5), whose lower left corner (10, 10) is where the
    // pushes start. The near dummy is struck by two cells of the pattern, and 40 before 30 shows
    // that the closer cell is handled first.
    Terrain->Blast({11.9f, 11.9f}, Blasts.Get("cross"), 7, 40);
    EXPECT_THAT(near.Calls,
                ElementsAre("push 7 from 10,10", "falling", "hp -40", "push 7 from 10,10", "falling", "hp -30"));
    EXPECT_THAT(far.Calls, IsEmpty());

    auto& shaft = Blasts.Get("deep").Instantiate({.Position = Vector3(10, 10)});
    shaft.CheckExplosionCollisions(7, 40);
    // The second check on the same instance must add no hits, or the count below would be four
    // instead of two.
    shaft.CheckExplosionCollisions(7, 40);
    EXPECT_EQ(std::ranges::count(far.Calls, "hp -20"), 2) << "once for each of the two cells it stands in";
    EXPECT_THAT(outside.Calls, IsEmpty());
}

TEST_F(ExplosionTest, TheAimOutlineCoversTheCellsThatTheBlastWouldHit) {
    Build(Drawn({"R"}));
    RoomHandler room({});
    room.SetCurTilemap(Terrain);
    SceneObject& wizard = SceneObject::Create("Wizard");
    wizard.GetScene().Services().Bind<RoomHandler>(room);
    wizard.SetLocalScale({-1, 1, 1});
    const Ref<SceneObject> container = wizard.CreateChild("Outline");
    auto& drawer = wizard.AddComponent<TargetOutlineDrawer>(Blasts.Outline(), container);
    Step();
    const auto shown = [&] {
        std::vector<Vector2> centers;
        for (const auto& cell : container->GetComponentsInChildren<SpriteRenderer>())
            centers.push_back(cell->Position().XY());
        return centers;
    };

    drawer.SetOutlinePattern(Blasts.Get("large").Prototype().ChildObjects());
    // The previous pattern must leave no cells behind, and the extra object without a cell must
    // add none.
    auto cells = Blasts.Get("dot").Prototype().ChildObjects();
    cells.emplace_back(SceneObject::Create("NoCell"));
    drawer.SetOutlinePattern(cells);
    drawer.SetOutlinePos({7.9f, 4.1f});
    // Neither the wizard's mirrored scale nor this move may shift the outline. (7.9, 4.1) lies in
    // cell (3, 2), centred at (7, 5), and the neighbours' centres are two units from there.
    wizard.SetPosition({30, 30});
    EXPECT_THAT(shown(), testing::UnorderedElementsAreArray<Vector2>({{7, 5}, {5, 5}, {9, 5}, {7, 3}, {7, 7}}));

    drawer.NoPattern();
    EXPECT_THAT(shown(), IsEmpty());
    wizard.Destroy();
    Step();
    EXPECT_FALSE(container);
}

TEST_F(ExplosionTest, ARoundBlastNeedsABodyAndCanSpareThePlayer) {
    Dummy& player = AddDummy({2, 0});
    player.Object().SetTag(Game::PlayerTag);
    const Dummy& enemy = AddDummy({-2, 0});
    const Dummy& bodiless = AddDummy({0, 1}, std::nullopt);
    const Dummy& outside = AddDummy({4, 0});

    // With the flags true and false the player is pushed but not hurt; the next call swaps them,
    // and the player is hurt but not pushed. The enemy gets both each time.
    Explosion::Explode({0, 1}, 3, 5, 20, true, false);
    Explosion::Explode({0, 1}, 3, 6, 30, false, true);
    EXPECT_THAT(player.Calls, ElementsAre("push 5 from 0,1", "falling", "falling", "hp -30"));
    EXPECT_THAT(enemy.Calls,
                ElementsAre("push 5 from 0,1", "falling", "hp -20", "push 6 from 0,1", "falling", "hp -30"));
    EXPECT_THAT(bodiless.Calls, IsEmpty());
    EXPECT_THAT(outside.Calls, IsEmpty());
}

TEST_F(ExplosionTest, AKegHitByBulletAndBlastJumpsAndGoesOffOnce) {
    const auto keg = BuildWithKeg({3, 4});
    ASSERT_TRUE(keg) << "dropping into the level is safe";
    const Dummy& bystander = AddDummy({6, 2});
    SceneObject& bullet = SceneObject::Create("Bullet");
    bullet.SetPosition(keg->Position());
    bullet.SetTag(Game::BulletTag);
    bullet.AddComponent<CircleCollider2D>(0.2f, Collider2D::Setup{.IsTrigger = true});

    RunFrames(4);
    EXPECT_GT(keg->GetComponent<Rigidbody2D>()->Velocity().y, 1);
    Break({1, 1});
    RunFor(1s);
    EXPECT_FALSE(keg);
    // Each explosion adds one "falling" to a body in reach, so a single entry proves that the two
    // hits caused one explosion.
    EXPECT_EQ(std::ranges::count(bystander.Calls, "falling"), 1);
}

TEST_F(ExplosionTest, AKegGoesOffAfterAHardLandingButNotInTheAbyss) {
    auto keg = BuildWithKeg({11, 4});
    // The stone fills heights 2 to 4, so without it the keg drops two units onto the red floor.
    Break({5, 1});
    RunFor(2s);
    EXPECT_FALSE(keg);

    keg = BuildWithKeg({13, 2});
    Break({6, 0});
    RunFor(3s);
    ASSERT_TRUE(keg);
    EXPECT_FALSE(keg->Object().ActiveSelf());
}

} // namespace
} // namespace Halvik::Testing

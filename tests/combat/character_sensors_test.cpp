/*
 * Checks the parts of a character that sense the world: one tells whether there is ground
 * underfoot, the other turns hard knocks from loose objects into damage. A dummy wizard records
 * the damage calls, which the second test compares with those expected.
 */
#include "combat/character/ground_check.h"
#include "combat/character/obstacle_damage.h"
#include "contracts/game.h"
#include "support/terrain_test.h"

namespace Halvik::Testing {
namespace {

using CharacterSensorsTest = TerrainTest;

TEST_F(CharacterSensorsTest, GroundIsFeltUnderfootAndIsNeverOneself) {
    Build(Drawn({"#", "R"}));
    SceneObject& wizard = AddDummy({1, 4}, BodyType::Static).Object();
    const auto& sensor = wizard.AddComponent<GroundCheck>(LayerMask{Layers::Terrain});
    EXPECT_TRUE(sensor.IsGrounded());
    Break({0, 1});
    Step();
    EXPECT_FALSE(sensor.IsGrounded());
    // With every layer in its mask the check could find the wizard's own collider, which must not
    // count as ground.
    EXPECT_FALSE(wizard.AddComponent<GroundCheck>(LayerMask::All).IsGrounded());
}

TEST_F(CharacterSensorsTest, LooseTerrainAndRocksHurtWhenFastEnough) {
    // Speed decides whether it hurts and mass how much: terrain of mass 1 at 12 costs 10, mass 5
    // at 6 costs 20, yet mass 5 at 2.9 nothing. Rocks of mass 5 begin to hurt between 4.9 and 5.1.
    const struct {
        std::string_view Tag;
        float Mass;
        float Speed;
        std::vector<std::string> Calls;
    } cases[] = {{Game::TerrainTag, 1, 12, {"hp -10"}}, {Game::TerrainTag, 5, 6, {"hp -20"}},
                 {Game::TerrainTag, 5, 2.9f, {}},       {Game::RockTag, 5, 5.1f, {"hp -10"}},
                 {Game::RockTag, 5, 4.9f, {}},          {Game::BulletTag, 5, 12, {}}};
    for (const auto& each : cases) {
        Dummy& wizard = AddDummy({0, 0}, std::nullopt);
        wizard.Object().AddComponent<Rigidbody2D>(Rigidbody2D::Setup{.GravityScale = 0, .FixedRotation = true});
        wizard.Object().AddComponent<ObstacleDamage>();
        SceneObject& obstacle = SceneObject::Create("Obstacle");
        obstacle.SetPosition({-2, 1.2f});
        obstacle.SetTag(each.Tag);
        auto& body = obstacle.AddComponent<Rigidbody2D>(Rigidbody2D::Setup{.Mass = each.Mass, .GravityScale = 0});
        obstacle.AddComponent<CircleCollider2D>(0.5f);
        body.SetVelocity({each.Speed, 0});

        RunFor(0.5s);
        EXPECT_EQ(wizard.Calls, each.Calls) << "case " << &each - cases;
        wizard.Object().Destroy();
        obstacle.Destroy();
        Step();
    }
}

} // namespace
} // namespace Halvik::Testing

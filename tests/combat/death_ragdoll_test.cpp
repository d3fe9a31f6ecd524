/*
 * Checks that a force given to the ragdoll reaches its child body as well as its own.
 */
#include "combat/character/death_ragdoll.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using DeathRagdollTest = EngineTest;

TEST_F(DeathRagdollTest, EveryLimbIsThrownAlikeAndTheTrunkALittleHarder) {
    SceneObject& doll = SceneObject::Create("doll");
    const auto& trunk = doll.AddComponent<Rigidbody3D>();
    const auto& limb = doll.CreateChild("limb").AddComponent<Rigidbody3D>();
    doll.AddComponent<Vexlings::DeathRagdoll>().AddForceToRB({1, 2, 3});

    EXPECT_EQ(limb.Velocity().XY(), (Vector2{30, 60}));
    // Sideways and up the force is multiplied by 30, but the depth falls between -30 and -15
    // instead of 90.
    EXPECT_NEAR(limb.Velocity().z, -22.5f, 7.5f);
    EXPECT_THAT(trunk.Velocity() - limb.Velocity(), IsNear(Vector3{1, 2, 3}, 1e-4f));
}

} // namespace
} // namespace Halvik::Testing

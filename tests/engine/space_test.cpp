#include "engine/platform/character_controller.h"
#include "engine/platform/physics_3d.h"
#include "engine/platform/rigidbody_3d.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

class SpaceTest : public EngineTest {
protected:
    static SceneObject& Box(Vector3 center, Vector3 size) {
        SceneObject& box = SceneObject::Create("box");
        box.SetLocal({.Position = center, .Scale = size});
        box.AddComponent<BoxCollider3D>(Vector3::One);
        return box;
    }
};

TEST_F(SpaceTest, ARayMeetsTheNearestBoxAheadOfIt) {
    Box({0, 0, 20}, {4, 4, 4});
    Box({0, 0, 10}, {2, 2, 2});
    Box({0, 0, 0}, {2, 2, 2});

    EXPECT_EQ(Physics3D::RayCast({}, Vector3::Forward, 100).value().Point, (Vector3{0, 0, 9}));
    EXPECT_EQ(Physics3D::RayCast({1.5f, 0, 0}, Vector3::Forward, 100).value().Distance, 18);
    EXPECT_FALSE(Physics3D::LineCast({}, {0, 0, 8.9f}));
    EXPECT_FALSE(Physics3D::RayCast({}, {1, 0, 1}, 100));
}

TEST_F(SpaceTest, AControllerLandsAndSlidesAlongAWall) {
    Box({0, -1, 0}, {50, 2, 50});
    Box({4, 0, 0}, {2, 10, 50});
    auto& controller = SceneObject::Create("walker").AddComponent<CharacterController>();
    controller.Object().SetPosition({0, 3, 0});
    for (int i = 0; i < 10; ++i)
        controller.Move({1, -1, 1});

    EXPECT_THAT(controller.Position(), IsNear(Vector3{2.5f, 1, 10}, 1e-4f));
    EXPECT_TRUE(controller.IsGrounded());
}

TEST_F(SpaceTest, NestedBodiesEachFlyTheirOwnWay) {
    auto& trunk = SceneObject::Create("trunk").AddComponent<Rigidbody3D>(2.0f);
    const auto& limb = trunk.Object().CreateChild("limb").AddComponent<Rigidbody3D>();
    trunk.AddImpulse({0, 0, 6});
    RunFrames(60);

    EXPECT_THAT(trunk.Position(), IsNear(Vector3{0, -4.9f, 3}, 0.1f));
    EXPECT_THAT(limb.Position(), IsNear(Vector3{0, -4.9f, 0}, 0.1f));
}

} // namespace
} // namespace Halvik::Testing

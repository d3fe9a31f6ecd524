/*
 * Starts a cloud near the left limit and checks that within 60 frames it reappears at the mirrored
 * x, 79.5, with its height unchanged.
 */
#include "framework/effects/cloud_behavior.h"

#include "support/engine_test.h"

namespace Halvik {
namespace {

using CloudBehaviorTest = Testing::EngineTest;

TEST_F(CloudBehaviorTest, ComesBackOnTheRightAfterLeavingOnTheLeft) {
    SceneObject& cloud = SceneObject::Create("Cloud");
    cloud.SetPosition({-79.5f, 3, 0});
    cloud.AddComponent<CloudBehavior>();
    RunFrames(60);
    EXPECT_THAT(cloud.Position(), Testing::IsNear(Vector3{79.5f, 3, 0}, 0.01f));
}

} // namespace
} // namespace Halvik

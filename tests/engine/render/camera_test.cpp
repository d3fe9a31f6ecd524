/*
 * Drives virtual cameras through a brain and checks where the real camera ends up. Watch makes a
 * virtual camera that follows an object, Step or RunFor lets the brain choose and blend, and
 * Center reads the outcome.
 */
#include "engine/render/camera_brain.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

class CameraTest : public EngineTest {
protected:
    static SceneObject& At(Vector2 position) {
        SceneObject& object = SceneObject::Create("object");
        object.SetPosition(position);
        return object;
    }

    static VirtualCamera& Watch(SceneObject& target, const VirtualCamera::Setup& setup = {}) {
        auto& watcher = At({}).AddComponent<VirtualCamera>(setup);
        watcher.SetFollow(target);
        return watcher;
    }

    Vector2 Center() const { return camera.View().Center(); }

    // Has to be declared before brain, whose initializer uses this camera's object.
    Camera& camera = At({}).AddComponent<Camera>();
    CameraBrain& brain = camera.Object().AddComponent<CameraBrain>(1s);
};

TEST_F(CameraTest, ShowsTheHighestPriorityAndKeepsItOnATie) {
    Watch(At({-20, 0}), {.Priority = 8});
    VirtualCamera& second = Watch(At({20, 0}), {.Priority = 12});
    Step();
    EXPECT_THAT(Center(), IsNear(Vector2{20, 0}, 1e-3f));

    // Both are now at 8, and the camera already shown stays, though the other one is older.
    second.SetPriority(8);
    RunFor(1.1s);
    EXPECT_THAT(Center(), IsNear(Vector2{20, 0}, 1e-3f));

    second.Object().Destroy();
    RunFor(1.1s);
    EXPECT_THAT(Center(), IsNear(Vector2{-20, 0}, 1e-3f));
}

TEST_F(CameraTest, AnInterruptedBlendNeverJerks) {
    VirtualCamera& home = Watch(At({}), {.Priority = 10});
    Step();
    Watch(At({60, 0}), {.Priority = 11, .MinHalfHeight = 20});

    float speed = 0;
    for (int frame = 0; frame < 100; ++frame) {
        if (frame == 30)
            home.SetPriority(12);
        const float before = Center().x;
        Step();
        const float step = Center().x - before;
        // Bounds the change of speed between frames, not the speed itself. A return blend that
        // started from rest would drop the step to zero at frame 30.
        EXPECT_NEAR(step, speed, 0.4f) << frame;
        speed = step;
    }
    EXPECT_THAT(Center(), IsNear(Vector2{}, 1e-3f));
    EXPECT_FLOAT_EQ(camera.HalfHeight(), 10);
}

TEST_F(CameraTest, FollowsTheDrawnPositionAndHoldsWhenItIsGone) {
    SceneObject& target = At({});
    Watch(target, {});
    Step();
    target.SetPosition({10, -40});
    target.SetDrawOffset(Vector2{0.5f, 0});
    RunFor(0.1s);
    EXPECT_LT(Center().x, 5);
    RunFor(2s);
    EXPECT_THAT(Center(), IsNear(Vector2{10.5f, -40}, 0.05f));

    target.Destroy();
    RunFor(1s);
    EXPECT_THAT(Center(), IsNear(Vector2{10.5f, -40}, 0.05f));
}

TEST_F(CameraTest, FramesAGroupClearOfTheMarginsAndTheHeaviestWhenNotAllFit) {
    SceneObject& low = At({0, 0});
    SceneObject& high = At({4, 30});
    SceneObject& away = At({300, 0});
    away.SetActive(false);
    auto& group = At({}).AddComponent<TargetGroup>();
    group.SetTargets({{low, 1, 2}, {high, 1, 2}, {away, 1, 2}});
    Watch(group.Object(), {.MaxHalfHeight = 40, .Damping = 0s, .Margins = {.Bottom = 300, .Top = 100}});
    Step();
    // The two active members with radius 2 span y from -2 to 32, which is 34 units for the 1080 -
    // 300 - 100 = 680 free pixels. At 20 pixels a unit the bottom lands on 300 and the top on 980.
    EXPECT_THAT(camera.WorldToScreen({2, -2}), IsNear(Vector2{960, 300}, 0.1f));
    EXPECT_THAT(camera.ScreenToWorld({960, 980}), IsNear(Vector2{2, 32}, 0.01f));

    group.AddTarget({At({-400, 0}), 1.1f, 2});
    Step();
    EXPECT_FLOAT_EQ(camera.HalfHeight(), 40);
    // More than 400 units cannot fit at the largest half height, so the member of weight 1.1
    // decides, and its left edge, -400 - 2, meets that of the screen.
    EXPECT_NEAR(camera.WorldToScreen({-402, 0}).x, 0, 0.1f);
}

} // namespace
} // namespace Halvik::Testing

/*
 * Checks the aiming maths by putting its answers back into the equations of motion, then checks
 * paths against terrain and colliders. The last tests run a gun and its dotted line in a scene,
 * with drags made on the screen.
 */
#include "combat/aiming/trajectory_extension.h"
#include "combat/shooters/ballistics.h"
#include "combat/shooters/dot_line_renderer.h"
#include "combat/shooters/shooter.h"
#include "engine/platform/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "support/terrain_test.h"

namespace Halvik::Testing {
namespace {

using BallisticsTest = TerrainTest;

TEST_F(BallisticsTest, BothSolvedArcsGoThroughTheTarget) {
    constexpr Vector3 Start{2, 1};
    constexpr Vector3 Gravity{0, -20};
    constexpr float Speed = 30;
    for (const Vector3 target : {Vector3{30, 1}, Vector3{-12, 9}, Vector3{40, -15}}) {
        const auto arcs = TrajectoryExtension::HitTargetBySpeed(Start, target, Gravity, Speed);
        EXPECT_LT(arcs[0].y, arcs[1].y);
        for (const Vector3 launch : arcs) {
            // Gravity has no sideways part, so the horizontal speed is constant and gives the
            // flight time. Putting that time into the full equation must lead back to the target.
            const float time = (target.x - Start.x) / launch.x;
            EXPECT_NEAR(launch.Length(), Speed, 0.01f);
            EXPECT_THAT(Start + launch * time + Gravity * (time * time / 2), IsNear(target, 0.01f));
        }
    }
    // The reach on level ground is 30 * 30 / 20 = 45, and this target is 202 away. Both answers
    // then become a throw at 45 degrees towards it, at full speed.
    EXPECT_THAT(TrajectoryExtension::HitTargetBySpeed(Start, {-200, 0}, Gravity, Speed),
                testing::Each(IsNear(Vector3{-1, 1}.Normalized() * Speed, 0.01f)));
}

TEST_F(BallisticsTest, PitchRangeAndFlightTimeAgree) {
    constexpr float Speed = 20;
    const float farthest = Ballistics::CalculateMaxRange(Speed);
    float pitch = 0;
    ASSERT_TRUE(Ballistics::CalculateTrajectory({}, {0, 0, farthest / 2}, Speed, pitch));
    // The range grows with the sine of twice the angle. Half the range needs a sine of 0.5, so 30
    // degrees doubled and 15 single. Upward pitch is negative.
    EXPECT_NEAR(pitch, -15, 0.01f);
    const float elevation = -pitch * DegToRad;
    EXPECT_NEAR(Ballistics::GetTimeOfFlight(Speed, elevation, 0) * Speed * std::cos(elevation), farthest / 2, 0.01f);

    EXPECT_FALSE(Ballistics::CalculateTrajectory({}, {farthest + 1, 0}, Speed, pitch));
    // Even when the target is out of reach the pitch is set, to the angle of the longest throw.
    EXPECT_EQ(pitch, -45);
}

TEST_F(BallisticsTest, APathEndsBeforeWhatIsInItsWay) {
    Build(Drawn({"R"}));
    std::vector<Vector3> path(3, Vector3::One);
    // The path starts at height 5 and its next point is 4; the one after would meet the ground, so
    // two points count. The third entry keeps its old value, so callers must go by the returned
    // count.
    EXPECT_EQ(Ballistics::GetBallisticPath(path, {1, 5}, Vector3::Down, 1, {0, -2}, 1, 5), 2);
    EXPECT_THAT(path, testing::ElementsAre(Vector3{1, 5}, Vector3{1, 4}, Vector3::One));

    // Five points are needed and the vector holds three, so the call has to enlarge it.
    EXPECT_EQ(Ballistics::GetBallisticPath(path, {-9, 0}, Vector3::Right, 1, {}, 1, 5), 5);
    EXPECT_TRUE(Ballistics::CheckBallisticPath(path, {}));
    SceneObject& crate = SceneObject::Create("Crate");
    // Lies between the last two points, at -6 and -5, so the check has to cover the stretches
    // between points as well.
    crate.SetPosition({-5.5f, 0});
    crate.AddComponent<BoxCollider3D>(Vector3::One / 2);
    EXPECT_FALSE(Ballistics::CheckBallisticPath(path, {}));
}

TEST_F(BallisticsTest, TheGunFiresAfterALongDragOnly) {
    const Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    const auto buildShot = [](SceneObject& shot) -> Rigidbody2D& {
        return shot.AddComponent<Rigidbody2D>(Rigidbody2D::Setup{.GravityScale = 0});
    };
    SceneObject& object = SceneObject::Create("Gun");
    auto& line = object.AddComponent<DotLineRenderer>(DotLineRenderer::Setup{});
    auto& gun = object.AddComponent<Shooter>(
        Shooter::Setup{.Projectile = {"Shot", buildShot}, .CancelShotMethod = CancelShotMethod::Line});
    gun.EveryFrame([&] { gun.PerformInputAction(); });

    const auto dragAndRelease = [&](Vector2 drag) {
        Press(camera.WorldToScreen({}) + drag);
        RunFrames(3);
        // Read while the press is still held, as this is the colour the player sees when deciding
        // to let go.
        const Color dots = line.DotColor();
        Release();
        RunFor(0.2s);
        return dots;
    };
    Joystick->Object().SetActive(false);
    EXPECT_EQ(dragAndRelease({70, 0}), Color::Red);
    EXPECT_THAT(FindComponents<Rigidbody2D>(), testing::IsEmpty());
    EXPECT_EQ(dragAndRelease({-200, 0}), Color::White);
    ASSERT_EQ(FindComponents<Rigidbody2D>().size(), 1);
    // The shot flies towards the drag, to the left. Without gravity its height stays at 0.
    EXPECT_THAT(FindComponents<Rigidbody2D>()[0]->Position(), IsNear(Vector3{-1.85f, 0}, 0.01f));
}

TEST_F(BallisticsTest, DotsKeepTheirSpacingAndEndWithTheLine) {
    std::vector<Ref<SpriteRenderer>> dots;
    for (int i = 0; i < 3; ++i)
        dots.emplace_back(SceneObject::Create("Dot").AddComponent<SpriteRenderer>());
    auto& line = SceneObject::Create("Line").AddComponent<DotLineRenderer>(
        DotLineRenderer::Setup{.Speed = 0, .Spacing = 2.5f, .MaxPoints = 10, .Dots = dots});
    line.SetMaxDots(5);
    line.SetPositions(std::vector<Vector3>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}});
    Step();
    EXPECT_EQ(dots[1]->Position(), Vector3(2, 0.5f));
    EXPECT_FALSE(dots[2]->Object().ActiveSelf());

    line.Destroy();
    RunFrames(2);
    // The dots are separate objects but go with the line, and a reference to a destroyed object
    // turns false.
    EXPECT_FALSE(dots[0]);
}

} // namespace
} // namespace Halvik::Testing

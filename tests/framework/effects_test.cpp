/*
 * Checks the visual effects: timed ones that go back to their pools, followers that ignore their
 * parent's rotation, and Bezier curves. Event-driven effects run through a registered scene, as
 * the manager, pooler and installer must be present before an event is sent. Durations are tested
 * by running just short of and just past them.
 */
#include "engine/render/camera.h"
#include "framework/effects/auto_deactivate.h"
#include "framework/effects/bezier_curve.h"
#include "framework/effects/billboard_object.h"
#include "framework/effects/constant_rotation.h"
#include "framework/effects/static_position_offset.h"
#include "framework/effects/vfx_manager.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using EffectsTest = EngineTest;

// Makes a template whose clones carry just the one component T, enough for pooling tests.
template <class T>
Template<T> Bare(std::string name) {
    return {std::move(name), [](SceneObject& object) -> T& { return object.AddComponent<T>(); }};
}

TEST_F(EffectsTest, EachEffectGoesBackAfterItsOwnDuration) {
    SceneManager::Get().Register(0, "Scene", [](Scene& scene) {
        SceneObject& effects = scene.CreateObject("Effects");
        effects.AddComponent<VFXManager>();
        const ParticleDataBase entries{
            {{VFXType::DEATH, Bare<Component>("Smoke"), 1, 2s}, {VFXType::CONFETTI, Bare<Component>("Paper"), 1, 1s}}};
        effects.AddComponent<ParticlePoolerInstaller>(effects.AddComponent<ParticlePooler>(entries));
    });
    SceneManager::Get().Load(0);
    Step();

    // No entry exists for MELEE_HIT, yet the first one listed, Smoke, appears at the given
    // position.
    GameplayEvents::SendVFXAction(VFXType::MELEE_HIT, {1, 2});
    GameplayEvents::SendVFXAction(VFXType::CONFETTI, {});
    EXPECT_EQ(FindObject("Smoke")->Position(), Vector3(1, 2));
    RunFor(1.1s);
    EXPECT_TRUE(FindObject("Smoke"));
    EXPECT_FALSE(FindObject("Paper"));

    GameplayEvents::SendVFXAction(VFXType::CONFETTI, {});
    // Still two children, so the second Paper is the first one used again.
    EXPECT_EQ(FindObject("Effects")->ChildCount(), 2);
    // Destroyed while on show, so its timer runs out during the next wait with no object left to
    // return. By then 2.2 s have passed, beyond the 2 s of Smoke.
    FindObject("Paper")->Destroy();
    RunFor(1.1s);
    EXPECT_FALSE(FindObject("Smoke"));

    FindComponent<VFXManager>()->SetEnabled(false);
    GameplayEvents::SendVFXAction(VFXType::DEATH, {});
    EXPECT_FALSE(FindObject("Smoke"));
}

TEST_F(EffectsTest, AnObjectDeactivatesItselfIntoItsPool) {
    const auto pool = std::make_shared<Utils::Pool>(false, Bare<AutoDeactivate>("Spark"), 1, nullptr);
    const auto spark = pool->GetElement<AutoDeactivate>();
    spark->SetCurrentPool(pool);
    RunFor(0.9s);
    EXPECT_TRUE(spark->IsRunning());
    RunFor(0.2s);
    EXPECT_FALSE(spark->IsRunning());
    // The pool is fixed and held one clone, so getting it again proves that it went back by
    // itself.
    EXPECT_EQ(pool->GetElement<AutoDeactivate>(), spark);
}

TEST_F(EffectsTest, FollowersIgnoreTheTurningOfTheirParent) {
    SceneObject::Create("Camera").AddComponent<Camera>();
    SceneObject& wheel = SceneObject::Create("Wheel").AddComponent<ConstantRotation>(0.0f, 90.0f, 0.0f).Object();
    SceneObject& sign = wheel.CreateChild("Sign");
    sign.AddComponent<Pexa::StaticPositionOffset>(Vector3(0, 3));
    sign.AddComponent<Pexa::BillboardObject>();
    // Moved after the offset was set up, so the sign has to follow the parent's position while
    // ignoring its turning: (5, 0) + (0, 3).
    wheel.SetPosition({5, 0});
    RunFor(1s);

    EXPECT_NEAR(wheel.Angle(), 90, 0.01f);
    EXPECT_NEAR(sign.Angle(), 0, 0.01f);
    EXPECT_THAT(sign.Position(), IsNear(Vector3(5, 3), 1e-4f));
}

TEST_F(EffectsTest, BezierCurvesOfEveryOrderAgree) {
    using namespace Helpers::BezierCurve;
    SceneObject& root = SceneObject::Create("Points");
    SceneObject& a = root.CreateChild("a", {0, 0});
    SceneObject& b = root.CreateChild("b", {0, 8});
    SceneObject& c = root.CreateChild("c", {8, 8});
    SceneObject& d = root.CreateChild("d", {8, 0});

    // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x = 3 + 1 = 4 and y = 3 + 3 = 6.
    EXPECT_EQ(CubicBezierInterp(a, b, c, d, 0.5f), (Vector2{4, 6}));
    EXPECT_EQ(NOrderBezierInterp({a, b, c, d}, 0.25f), CubicBezierInterp(a, b, c, d, 0.25f));
    EXPECT_EQ(NOrderBezierInterp({a, b, c}, 0.25f), QuadraticBezierInterp(a, b, c, 0.25f));
    // A parameter above 1 is clamped to the end point; extrapolating would give (0, 16).
    EXPECT_EQ(NOrderBezierInterp({a, b}, 2), (Vector2{0, 8}));
    EXPECT_THROW(NOrderBezierInterp({a}, 0), std::invalid_argument);
}

} // namespace
} // namespace Halvik::Testing

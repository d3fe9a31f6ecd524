/*
 * Runs particle effects and an animator through stepped frames and checks particle counts,
 * lifetimes, pixels and hook calls. AddEffect puts a particle system on an object of its own, and
 * the tests move time on with Step or RunFor before they look.
 */
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/screenshot.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using AnimationTest = EngineTest;

ParticleSystem& AddEffect(ParticleSystem::Setup setup) {
    return SceneObject::Create("effect").AddComponent<ParticleSystem>(std::move(setup));
}

TEST_F(AnimationTest, AnEffectRunsItsEmittersInTurnAndRemovesItself) {
    const Ref<ParticleSystem> effect = AddEffect(
        {.Emitters = {{.Burst = 5, .Lifetime = 0.2f}, {.Rate = 21, .Delay = 0.5s, .Duration = 0.5s, .Lifetime = 1}},
         .DestroyWhenDone = true});
    // The second emitter ends last: 0.5s of delay, 0.5s of emission and 1s for its final particle
    // make 2s.
    EXPECT_EQ(effect->Duration(), 2s);
    Step();
    EXPECT_EQ(effect->ParticleCount(), 5);
    RunFor(0.4s);
    EXPECT_EQ(effect->ParticleCount(), 0);
    RunFor(0.8s);
    // 21 a second for 0.5s is 10.5, which gives 10 whole particles, none of them at the end of its
    // 1s yet.
    EXPECT_EQ(effect->ParticleCount(), 10);
    RunFor(0.9s);
    EXPECT_FALSE(effect);
}

TEST_F(AnimationTest, AReusedTrailStartsCleanWhereItIsPut) {
    ParticleSystem& trail = AddEffect({.Emitters = {{.RatePerUnit = 2}}});
    Step();
    trail.Object().SetPosition({5, 0});
    Step();
    EXPECT_EQ(trail.ParticleCount(), 10);

    trail.Object().SetActive(false);
    trail.Object().SetActive(true);
    // Measured from the old spot, these 85 units would lay 170 particles at 2 a unit, so
    // reactivation has to forget the last position.
    trail.Object().SetPosition({90, 0});
    Step();
    EXPECT_EQ(trail.ParticleCount(), 0);
}

TEST_F(AnimationTest, ParticlesFallDownTheWorldHoweverTheirObjectIsTurned) {
    SceneObject::Create("camera").AddComponent<Camera>(Camera::Setup{.HalfHeight = 9});
    Bitmap white(1, 1);
    *white.Row(0) = PixelMath::OpaqueWhite;
    ParticleSystem& effect = AddEffect(
        {.Emitters = {
             {.Picture = Sprite(white, 1), .Burst = 1, .Lifetime = 2, .Speed = 6, .Direction = 0, .Gravity = 8}}});
    effect.Object().SetAngle(180);
    Step();
    // The particle is already out, so moving the emitter must not carry it along. In 1s it goes 6
    // units left, direction 0 turned by 180, and falls 8 / 2 = 4.
    effect.Object().SetPosition({50, 50});
    RunFor(1s);

    // Ten pixels to a unit, so (-6, -4) in the world.
    EXPECT_EQ(TakeScreenshot({320, 180}).At(100, 130), Color::White);
}

TEST_F(AnimationTest, ATriggerIsTakenOnceAndPosesWaitForADrawing) {
    struct Tally {
        int Jumps = 0;
        int Poses = 0;
    };
    struct Jumper : PoseController {
        explicit Jumper(std::shared_ptr<Tally> tally) : Seen(std::move(tally)) {}
        void Advance(Animator& animator, float /*delta*/) override { Seen->Jumps += animator.TakeTrigger("jump"); }
        void Pose(const Animator& /*animator*/) override { ++Seen->Poses; }

        // Shared with the test, because the animator takes over the controller itself.
        std::shared_ptr<Tally> Seen;
    };
    const auto tally = std::make_shared<Tally>();
    SceneObject::Create("model").AddComponent<Animator>(std::make_unique<Jumper>(tally)).SetTrigger("jump");
    RunFrames(3);
    EXPECT_EQ(tally->Jumps, 1);
    EXPECT_EQ(tally->Poses, 0);
    TakeScreenshot({16, 9});
    EXPECT_EQ(tally->Poses, 1);
}

} // namespace
} // namespace Halvik::Testing

/*
 * Checks how aiming, resetting and melee play out over time on a bare animator.
 */
#include "ai/enemy_animations.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

class EnemyAnimationsTest : public EngineTest {
protected:
    Animator& Model = SceneObject::Create("Enemy").AddComponent<Animator>();
    Vexlings::EnemyAnimations& Driver = Model.Object().AddComponent<Vexlings::EnemyAnimations>(Model);
};

TEST_F(EnemyAnimationsTest, AnAimFlipsOnceAndOutlastsAPendingReset) {
    Step();
    Driver.SetAimAnimation(30, true);
    // If the flip were a toggle, this second call would turn the scale back to 1.
    Driver.SetAimAnimation(45, true);
    RunFor(1s);
    EXPECT_EQ(Model.Object().LocalScale().x, -1);
    EXPECT_EQ(Model.GetFloat("aim"), 0.25f);

    Driver.ResetAim();
    RunFor(0.6s);
    EXPECT_EQ(Model.GetFloat("aim"), 0.5f);
}

TEST_F(EnemyAnimationsTest, ABlowLandsLateUnlessStopped) {
    int blows = 0;
    Driver.Melee([&] { ++blows; });
    RunFor(0.7s);
    Driver.StopMelee();
    // The blows add different amounts: 10 means only this one landed, while 11 would mean the
    // stopped one did too.
    Driver.Melee([&] { blows += 10; });
    RunFor(0.8s);
    EXPECT_EQ(blows, 10);
}

} // namespace
} // namespace Halvik::Testing

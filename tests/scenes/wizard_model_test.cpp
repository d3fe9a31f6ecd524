/*
 * Drives the wizard model through its animator parameters and checks the pose that results. The
 * tests set parameters, let time run, and read the world position or direction of named parts.
 * Those reads go through Posed, which applies the pose first, so they match the parameters as they
 * stand.
 */
#include "scenes/templates/wizard_model.h"

#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using Vexlings::BuildWizardModel;
using Vexlings::WizardModel;

class WizardModelTest : public EngineTest {
protected:
    WizardModelTest() : _model(BuildWizardModel(SceneObject::Create("Wizard"))) {
        Parameters().SetBool("grounded", true);
    }

    Animator& Parameters() const { return *_model.Animator; }

    const SceneObject& Posed(std::string_view part) const {
        Parameters().ApplyPose();
        return *_model.Root->Find(part);
    }
    Vector2 Crystal() const { return Posed("Glow").Position().XY(); }
    // The figure's own upward axis in the world, with its scale: (0, 1) when it stands upright at
    // full size, and zero when it is shrunk to nothing.
    Vector2 FigureUp() const { return Posed("Figure").WorldMatrix().Columns[1].XY(); }
    bool HoldsStaffUpright() const { return Angle(Crystal() - Posed("Staff").Position().XY(), Vector2::Up) < 15; }

    void HoldAim(float aim) {
        // Sets the aim anew before every step, because it lapses when it is not renewed: the test
        // drops the aim merely by running on.
        for (int frame = 0; frame < 60; ++frame) {
            Parameters().SetFloat("aim", aim);
            Parameters().SetBool("aiming", true);
            Step();
        }
    }

    WizardModel _model;
};

TEST_F(WizardModelTest, EveryPartHasItsPicture) {
    for (const auto& renderer : _model.Renderers)
        EXPECT_TRUE(renderer->GetSprite().Exists()) << renderer->GetSprite().Name();
}

TEST_F(WizardModelTest, StaffFollowsTheAimAndComesBackUpWhenTheAimIsDropped) {
    // Ends with 0.75, which points left; the checks after the loop rely on that.
    for (const float aim : {0.0f, 0.125f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f}) {
        HoldAim(aim);
        // The aim is a share of a full turn, starting from straight down, around a point 1.2 above
        // the root: 0 gives (0, -0.4), 0.5 gives (0, 2.8) and 0.75 gives (-1.6, 1.2).
        const Vector2 muzzle = Vector2{0, 1.2f} + Rotated(Vector2::Down, 360 * aim) * 1.6f;
        EXPECT_THAT(Crystal(), IsNear(muzzle, 0.45f)) << aim;
    }

    RunFor(1s);
    EXPECT_TRUE(HoldsStaffUpright());
    EXPECT_LT(Crystal().x, 0) << "it keeps facing the way it aimed";

    _model.Root->SetLocalScale({-1, 1, 1});
    Parameters().SetFloat("walking", 1);
    Step();
    EXPECT_LT(Crystal().x, 0) << "a mirrored root must not turn it back";
}

TEST_F(WizardModelTest, TumblesAwayFromABlastAndRecoversUnasked) {
    Step();
    Parameters().SetBool("impactRight", true);
    Parameters().SetTrigger("explosion");
    Parameters().SetBool("grounded", false);
    RunFor(0.25s);
    // A blast from the right must tip the figure to the left.
    EXPECT_LT(FigureUp().x, -0.5f);

    Parameters().SetBool("grounded", true);
    // Landing is all it is told; no trigger asks it to get up.
    RunFor(1.5s);
    EXPECT_THAT(FigureUp(), IsNear(Vector2::Up, 0.05f));
}

TEST_F(WizardModelTest, StaysOutOfSightUntilItComesBack) {
    Parameters().SetBool("portal", true);
    RunFor(1.5s);
    // Exactly zero, so the figure has no size left and cannot be seen.
    EXPECT_EQ(FigureUp(), Vector2::Zero);
    Parameters().SetBool("portal", false);
    RunFor(0.4s);
    EXPECT_THAT(FigureUp(), IsNear(Vector2::Up, 0.05f));

    Parameters().SetTrigger("exit");
    RunFor(4s);
    EXPECT_EQ(FigureUp(), Vector2::Zero);
    Parameters().SetTrigger("enter");
    RunFor(0.4s);
    EXPECT_THAT(FigureUp(), IsNear(Vector2::Up, 0.05f));
}

} // namespace
} // namespace Halvik::Testing

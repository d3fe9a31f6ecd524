#pragma once

#include "engine/render/animator.h"
#include "scenes/templates/wizard_rig.h"

namespace Halvik::Vexlings {

/// Acts out a character's animator parameters on a wizard puppet. A frame only moves a few timers and blends on; the
/// pose is layered from them when the wizard is drawn.
class WizardPoser : public PoseController {
public:
    explicit WizardPoser(WizardRig rig) : _rig(std::move(rig)) {}

    void Advance(Animator& animator, float delta) override;
    void Pose(const Animator& animator) override;

private:
    /// What the whole figure is busy with.
    enum class Act { Standing, Appearing, Flinching, Tumbling, Dazed, Hopping, InPortal, Leaving };

    void Begin(Act act);
    void TakeCues(Animator& animator);
    void AdvanceAct(bool grounded, float delta);
    void AdvanceLegs(float speed, bool grounded, float delta);
    void AdvanceAim(const Animator& animator, bool walking, float delta);
    void AdvanceGaze(const Animator& animator, float delta);

    void Breathe(WizardPose& pose, float time) const;
    void Walk(WizardPose& pose) const;
    void Aim(WizardPose& pose, float time) const;
    void Fall(WizardPose& pose, float time) const;
    /// `away` is 1 when the last push came from the front and -1 when from behind.
    void Perform(WizardPose& pose, float away) const;

    WizardRig _rig;

    Act _act = Act::Standing;
    /// In seconds, like every time here.
    float _actTime = 0;
    /// 1 when the last push went to the left, else -1.
    float _pushSide = 1;
    /// In degrees, away from the push.
    float _tumble = 0;

    // Blends, from 0 to 1.
    float _walking = 0;
    float _aiming = 0;
    float _falling = 0;
    /// These two start at 1 and die away.
    float _landing = 0;
    float _recoil = 0;

    /// In radians.
    float _walkCycle = 0;
    /// None until the first ground, so that a wizard shown outside a level stands at ease.
    std::optional<float> _airTime;
    /// In degrees above the level, on the side it faces.
    float _elevation = 0;
    /// Until it turns to its rival again.
    float _distraction = 0;
    bool _facesLeft = false;
    bool _wasAiming = false;
};

} // namespace Halvik::Vexlings

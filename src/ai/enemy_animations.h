#pragma once

#include "engine/render/animator.h"
#include "engine/tween/tween.h"

namespace Halvik::Vexlings {

/// Drives the animator of an older enemy model, which aims to one side and is mirrored for the other. The wizards use
/// PlayerAnimations instead.
class EnemyAnimations : public Component {
public:
    explicit EnemyAnimations(Ref<Animator> animator) : _animator(std::move(animator)) {}

    void OnFirstFrame() override { ResetAim(); }

    /// Eases back to a level aim after a moment, unless another aim comes first.
    void ResetAim();
    void StopAiming() { _animator->SetBool("aiming", false); }
    /// The angle runs from 0 to 180 degrees.
    void SetAimAnimation(float angle, bool flip);
    void FlipCharacter();
    void GetExploded(bool impactRight);
    void GetUp() { _animator->SetTrigger("getUp"); }
    void SetRunningAnimation(float speed);
    void IdleAnimation();
    /// The callback runs when the blow lands.
    void Melee(Callback callback);
    /// The latest blow will not land.
    void StopMelee() { _meleeSwing.Cancel(); }

private:
    void SetAimBlend(float blend);

    Ref<Animator> _animator;
    Tween _resetAim;
    Subscription _meleeSwing;
    float _t = 0;
    bool _flipped = false;
};

} // namespace Halvik::Vexlings

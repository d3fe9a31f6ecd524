#pragma once

#include "engine/render/animator.h"
#include "engine/tween/tween.h"

namespace Halvik::Vexlings {

class GroundCheck;

/// The one driver of a character's animator, for humans and computer characters alike. It also swings the barrel's
/// pivot with the aim, since shots must not depend on a pose that is only worked out for drawing.
class PlayerAnimations : public Component {
public:
    /// The pivot's right axis follows the aim.
    PlayerAnimations(Ref<Animator> animator, Ref<SceneObject> barrelPivot)
        : _animator(std::move(animator)), _barrelPivot(std::move(barrelPivot)) {}

    void OnFirstFrame() override;
    void OnUpdate() override;

    void DoEnterAnimation() { _animator->SetTrigger("enter"); }
    void DoExitAnimation() { _animator->SetTrigger("exit"); }
    void GetUp() { _animator->SetTrigger("getUp"); }
    void UsePortal(bool enter) { _animator->SetBool("portal", enter); }
    /// An impact on the right pushes to the left.
    void GetExploded(bool impactRight);
    /// Turns the model towards the sign of the move.
    void SetMoveAnimation(float move);
    void SetAimAnimation(Vector2 dir, bool aiming);
    /// Eases back to the rest pose after a moment, unless another aim comes first.
    void ResetAim();
    void FlipCharacter();

private:
    void SetMirrored(bool mirrored);
    void SetAimBlend(float blend);

    Ref<Animator> _animator;
    Ref<SceneObject> _barrelPivot;
    Ref<GroundCheck> _groundCheck;
    Tween _resetAim;
    /// The aim, counter-clockwise from straight down: right is 0.25, up 0.5, left 0.75.
    float _t = 0;
    /// True while the model is mirrored, which is when it walks to the left.
    bool _facingRight = false;
};

} // namespace Halvik::Vexlings

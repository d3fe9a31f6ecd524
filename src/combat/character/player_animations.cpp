/*
 * Translates movement, aim and blasts into animator parameters, and keeps the barrel's pivot in
 * step with the aim. Both a direct aim and the tween back to rest go through SetAimBlend, so the
 * pose and the pivot cannot drift apart.
 */
#include "combat/character/player_animations.h"

#include "combat/character/ground_check.h"

#include <utility>

namespace Halvik::Vexlings {
namespace {

constexpr float RestAim = 0.25f;
constexpr Seconds ResetAimDelay = 0.75s;
constexpr Seconds ResetAimTime = 0.25s;

} // namespace

void PlayerAnimations::OnFirstFrame() {
    _groundCheck = GetComponent<GroundCheck>();
    ResetAim();
    DoEnterAnimation();
}

void PlayerAnimations::OnUpdate() {
    if (_animator->Object().ActiveInHierarchy())
        _animator->SetBool("grounded", _groundCheck->IsGrounded());
}

void PlayerAnimations::GetExploded(bool impactRight) {
    _animator->SetBool("impactRight", impactRight);
    _animator->SetTrigger("explosion");
}

void PlayerAnimations::SetMoveAnimation(float move) {
    // A move of 0 leaves the model facing the way it last walked.
    if (move != 0)
        SetMirrored(move < 0);
    _animator->SetFloat("walking", std::abs(move));
}

void PlayerAnimations::SetAimAnimation(Vector2 dir, bool aiming) {
    // The blend covers both sides.
    SetMirrored(false);
    // A pending reset would otherwise overwrite the new aim.
    _resetAim.Kill();
    // The signed angle runs from -180 to 180, and is shifted and scaled to 0 to 1: aiming right is
    // -90 degrees, which gives 0.25.
    SetAimBlend(Clamp01((SignedAngle(Vector2::Up, dir) + 180) / 360));
    _animator->SetBool("aiming", aiming);
}

void PlayerAnimations::ResetAim() {
    if (!_animator->Object().ActiveInHierarchy())
        return;
    _resetAim.Kill();
    _resetAim = Tweens::To(
                    *this, [this] { return _t; }, [this](float blend) { SetAimBlend(blend); }, RestAim, ResetAimTime)
                    .SetDelay(ResetAimDelay);
}

void PlayerAnimations::FlipCharacter() {
    SceneObject& model = _animator->Object();
    model.SetLocalScale(Scaled(model.LocalScale(), {-1, 1, 1}));
}

void PlayerAnimations::SetMirrored(bool mirrored) {
    // FlipCharacter negates the scale, so it may run only when the side really changes.
    if (std::exchange(_facingRight, mirrored) != mirrored)
        FlipCharacter();
}

void PlayerAnimations::SetAimBlend(float blend) {
    _t = blend;
    _animator->SetFloat("aim", blend);
    // The rest aim, to the right, is angle 0, so aiming up at 0.5 turns the pivot by 90 degrees.
    _barrelPivot->SetLocalAngle((blend - RestAim) * 360);
}

} // namespace Halvik::Vexlings

/*
 * Turns aiming, running, blast and melee calls into animator parameters. The aim blend has two
 * writers, direct aim calls and a delayed tween back to the middle, and both go through one setter
 * that remembers the value, so the tween starts from the pose last shown. A new aim kills the
 * tween first, or it would pull the arm back.
 */
#include "ai/enemy_animations.h"

#include <utility>

namespace Halvik::Vexlings {
namespace {

constexpr float RestAim = 0.5f;
constexpr Seconds ResetAimDelay = 0.25s;
constexpr Seconds ResetAimTime = 0.25s;
constexpr float BlendPerSpeed = 0.5f;
constexpr Seconds SwingTime = 0.75s;

} // namespace

void EnemyAnimations::ResetAim() {
    _resetAim.Kill();
    _resetAim = Tweens::To(
                    *this, [this] { return _t; }, [this](float blend) { SetAimBlend(blend); }, RestAim, ResetAimTime)
                    .SetDelay(ResetAimDelay);
}

void EnemyAnimations::SetAimAnimation(float angle, bool flip) {
    _animator->SetBool("aiming", true);
    _resetAim.Kill();
    // Flipping negates the scale and so is a toggle; it may run only when the side changes.
    if (std::exchange(_flipped, flip) != flip)
        FlipCharacter();
    // 0 to 180 degrees map onto 0 to 1: 90 gives 0.5, the resting blend, and 200 is held at 1.
    SetAimBlend(Clamp01(angle / 180));
}

void EnemyAnimations::FlipCharacter() {
    SceneObject& model = _animator->Object();
    model.SetLocalScale(Scaled(model.LocalScale(), {-1, 1, 1}));
}

void EnemyAnimations::GetExploded(bool impactRight) {
    IdleAnimation();
    _animator->SetBool("impactRight", impactRight);
    _animator->SetTrigger("explosion");
}

void EnemyAnimations::SetRunningAnimation(float speed) {
    _animator->SetFloat("speed", speed * BlendPerSpeed);
}

void EnemyAnimations::IdleAnimation() {
    StopAiming();
    SetRunningAnimation(0);
}

void EnemyAnimations::Melee(Callback callback) {
    _animator->SetTrigger("melee");
    _meleeSwing = After(SwingTime, std::move(callback));
}

void EnemyAnimations::SetAimBlend(float blend) {
    _t = blend;
    _animator->SetFloat("aim", blend);
}

} // namespace Halvik::Vexlings

/*
 * Searches for a launch speed whose arc reaches the target point. The range serves as that speed:
 * GetRange sets it from the current spell, AdjustRange lowers it, and Aim shows the arc and judges
 * it one frame later. The verdict goes to the caller's callback, and the caller aims again or
 * fires. FireGun launches with whatever range the search has arrived at.
 */
#include "ai/enemy_aim_control.h"

#include "combat/aiming/trajectory.h"
#include "combat/aiming/trajectory_extension.h"
#include "combat/character/player_animations.h"
#include "combat/spells/spell_invoker.h"
#include "engine/physics/physics_2d.h"

namespace Halvik::Vexlings {
namespace {

/// How fast the launch speed is lowered, per second of physics steps.
constexpr float SlowDown = 5;
constexpr float SlowestShot = 1;

} // namespace

void EnemyAimControl::OnFirstFrame() {
    _animations = GetComponent<PlayerAnimations>();
    ShowTrajectory(false);
}

void EnemyAimControl::GetRange() {
    _range = _shooting->GetCurrentSpellRange();
}

void EnemyAimControl::AdjustRange() {
    // With a physics step of 0.02 s, each call takes 5 * 0.02 = 0.1 off the speed.
    _range -= SlowDown * Time::FixedStep();
}

void EnemyAimControl::Aim(Answer callback, bool shootWithoutTargeting) {
    ShowTrajectory(true);
    const Vector2 velocity = LaunchVelocity();
    _animations->SetAimAnimation(velocity, true);
    // The velocity is captured, so the arc judged is the one the animation was given, even if the
    // range changes in between.
    _search->AfterFrames(
        1, [=, this, callback = std::move(callback)] { Judge(velocity, callback, shootWithoutTargeting); });
}

void EnemyAimControl::Judge(Vector2 velocity, const Answer& callback, bool shootWithoutTargeting) {
    const bool reached = _trajectory->UpdateDots(_barrel->Position().XY(), velocity, _target.XY(), ShotGravityScale);
    if (shootWithoutTargeting)
        callback(AimState::Ready);

    if (_range <= SlowestShot) {
        callback(AimState::Failed);
    } else if (reached) {
        callback(AimState::Ready);
    } else {
        callback(AimState::Adjusting);
        AdjustRange();
    }
}

void EnemyAimControl::CancelAim() {
    // Replacing the owner drops a verdict that is still waiting for its frame.
    _search.emplace();
    ShowTrajectory(false);
}

void EnemyAimControl::FireGun() {
    ShowTrajectory(false);
    _shooting->LaunchSpell(_barrel->Position().XY(), LaunchVelocity());
}

void EnemyAimControl::ShowTrajectory(bool show) {
    _trajectory->ShowTrajectory(show);
}

// Worked out afresh on each call, so changing the range between a ready verdict and FireGun would
// change the shot.
Vector2 EnemyAimControl::LaunchVelocity() const {
    const Vector2 gravity = Physics2D::Gravity() * ShotGravityScale;
    const auto [flat, high] = TrajectoryExtension::HitTargetBySpeed(_barrel->Position(), _target, gravity, _range);
    return high.XY();
}

} // namespace Halvik::Vexlings

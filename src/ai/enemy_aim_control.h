#pragma once

#include "engine/scene/component.h"

namespace Halvik::Vexlings {

class PlayerAnimations;
class SpellInvoker;
class Trajectory;

enum class AimState { Adjusting, Ready, Failed };

/// Aims a computer character's selected spell at a point. It tries the high arc at the spell's full speed, and slows
/// it, which lowers the arc, for as long as terrain is in the way.
class EnemyAimControl : public Component {
public:
    using Answer = std::function<void(AimState)>;

    EnemyAimControl(Ref<Trajectory> trajectory, Ref<SpellInvoker> shooting, Ref<SceneObject> barrel)
        : _trajectory(std::move(trajectory)), _shooting(std::move(shooting)), _barrel(std::move(barrel)) {}

    void OnFirstFrame() override;

    /// Starts the search over at the selected spell's range.
    void GetRange();
    void AdjustRange();
    void SetTargetPoint(Vector3 point) { _target = point; }
    /// One step of the search, answered a frame later. Without targeting it answers Ready first, whatever follows.
    void Aim(Answer callback, bool shootWithoutTargeting);
    /// Drops the answers still to come, and hides the preview.
    void CancelAim();
    void FireGun();
    void ShowTrajectory(bool show);

private:
    Vector2 LaunchVelocity() const;
    void Judge(Vector2 velocity, const Answer& callback, bool shootWithoutTargeting);

    Ref<Trajectory> _trajectory;
    Ref<SpellInvoker> _shooting;
    Ref<SceneObject> _barrel;
    Ref<PlayerAnimations> _animations;
    /// Owns the answers to come.
    std::optional<Owner> _search{std::in_place};
    /// The launch speed being tried.
    float _range = 0;
    Vector3 _target;
};

} // namespace Halvik::Vexlings

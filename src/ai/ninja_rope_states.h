#pragma once

#include "ai/aiming_state.h"

namespace Halvik::Vexlings {

/// Looks along the path for a waypoint with ground under it, and aims the rope there.
class NinjaRopeAimState : public AimingState {
public:
    explicit NinjaRopeAimState(AutoCharacter& character) : AimingState(character, Spell::Rope) {}

    void Enter() override;

private:
    void TakeAim() override;
    void AimReady() override;
    void AimFailed() override { FollowPath(true); }
    /// Tries one waypoint.
    void SearchLanding();

    Vector2 _newPoint;
    bool _targetFound = false;
};

/// Throws the aimed rope and waits for the teleport to finish.
class NinjaRopeState : public AiState {
public:
    using AiState::AiState;

    void Enter() override;
    void Execute() override {}
    void Exit() override;

    bool CanShoot() const { return _canShoot; }
    void BackToPathfinding() const { FollowPath(true); }
    void WaitForCooldown(Seconds cooldown);

private:
    ScopedSubscription _shootInterval;
    bool _canShoot = false;
};

} // namespace Halvik::Vexlings

/*
 * Two states in sequence: the first looks for a landing place and aims at it, and after a short
 * standby the second fires the rope. The teleporter's callback then leads back to pathfinding. The
 * search moves on by at most one waypoint per call and keeps its result, so later calls only aim.
 */
#include "ai/ninja_rope_states.h"

#include "ai/a_star_mover.h"
#include "ai/auto_character.h"
#include "ai/standby_state.h"
#include "combat/spells/teleporter.h"
#include "engine/physics/physics_2d.h"

namespace Halvik::Vexlings {
namespace {

/// The farthest that a landing place may be above the ground.
constexpr float LandingDrop = 2;
constexpr Seconds ThrowDelay = 0.5s;

} // namespace

void NinjaRopeAimState::Enter() {
    _newPoint = Character().Mover().GetCurrentPathPoint().XY();
    AimingState::Enter();
}

void NinjaRopeAimState::TakeAim() {
    if (!_targetFound)
        SearchLanding();
    if (_targetFound)
        AimAt(_newPoint, false);
}

void NinjaRopeAimState::SearchLanding() {
    AStarMover& mover = Character().Mover();
    if (mover.WaypointsRemaining() > 0) {
        _targetFound =
            Physics2D::RayCast(_newPoint, Vector2::Down, LandingDrop, Character().WhatIsGround()).has_value();
        if (!_targetFound)
            _newPoint = mover.GetNextPathPoint(1).XY();
    }
    // A separate test and not an else, so that a path which runs out in the step above is replaced
    // within the same call.
    if (mover.WaypointsRemaining() <= 0) {
        Character().GetNewTarget();
        FollowPath(true);
    }
}

void NinjaRopeAimState::AimReady() {
    _targetAdjusted = true;
    Character().EnterState<StandbyState>(std::make_shared<NinjaRopeState>(Character()), ThrowDelay, false);
}

void NinjaRopeState::Enter() {
    // Set before the shot, so that a rope which finishes at once is still heard; Exit clears it
    // again.
    Character().Teleporter().SetRopeActionFinished(Lasting([this] { BackToPathfinding(); }));
    _canShoot = true;
    Character().FireIfAffordable();
}

void NinjaRopeState::Exit() {
    Character().Teleporter().SetRopeActionFinished(nullptr);
    _shootInterval.Cancel();
    Character().Aim().ShowTrajectory(false);
    Character().Rb2D().SetKinematic(false);
}

void NinjaRopeState::WaitForCooldown(Seconds cooldown) {
    _canShoot = false;
    _shootInterval = After(cooldown, [this] { _canShoot = true; });
}

} // namespace Halvik::Vexlings

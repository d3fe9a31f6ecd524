/*
 * Fixes the target point on entry, aims at it, and fires after a delay before standing by. The
 * first failed aim only sets the flag that lets the next one shoot regardless; a second returns to
 * the path.
 */
#include "ai/shoot_state.h"

#include "ai/auto_character.h"
#include "ai/pathfinding_state.h"
#include "ai/standby_state.h"

#include <utility>

namespace Halvik::Vexlings {
namespace {

/// Long enough for the other players to see what is coming.
constexpr Seconds FireDelay = 1s;

} // namespace

void ShootState::Enter() {
    _target = Character().Target()->Position().XY();
    AimingState::Enter();
}

void ShootState::AimReady() {
    // Later Ready answers stop here, so only one shot is scheduled.
    if (std::exchange(_targetAdjusted, true))
        return;
    AutoCharacter& character = Character();
    character.Turn().After(FireDelay, [&character] {
        character.FireIfAffordable();
        character.EnterState<StandbyState>(std::make_shared<PathfindingState>(character, false),
                                           StandbyState::UsualWait, false);
    });
}

void ShootState::AimFailed() {
    if (std::exchange(_failedOnce, true))
        FollowPath(true);
}

} // namespace Halvik::Vexlings

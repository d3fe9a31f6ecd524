/*
 * Polls for the end of a fall or a blast, then passes through standby to walking on the path it
 * already has. Only a blast adds the wait and the animation reset.
 */
#include "ai/in_air_state.h"

#include "ai/auto_character.h"
#include "ai/pathfinding_state.h"
#include "ai/standby_state.h"
#include "combat/character/player_animations.h"

namespace Halvik::Vexlings {
namespace {

constexpr Seconds ShortestTumble = 0.5s;
constexpr Seconds LongestTumble = 5s;

} // namespace

void InAirState::Enter() {
    if (_exploded)
        Character().Animations().GetExploded(_xDir < 0);
    Character().Rb2D().SetKinematic(false);
}

void InAirState::Execute() {
    AutoCharacter& character = Character();
    _t += Seconds(Time::Delta());
    // A blast can begin with the feet still on the ground, so contact in the first half second is
    // not a landing.
    const bool landed = character.IsGrounded() && (!_exploded || _t > ShortestTumble);
    if (!landed && !(_exploded && _t > LongestTumble))
        return;

    if (_exploded)
        character.Animations().GetUp();
    character.EnterState<StandbyState>(std::make_shared<PathfindingState>(character, false),
                                       _exploded ? StandbyState::UsualWait : Seconds::zero(), _exploded);
}

} // namespace Halvik::Vexlings

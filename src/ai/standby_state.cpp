/*
 * Starts one timer towards the next state; leaving early cancels it, so it cannot replace a newer
 * state.
 */
#include "ai/standby_state.h"

#include "ai/auto_character.h"
#include "combat/character/player_animations.h"

namespace Halvik::Vexlings {

void StandbyState::Enter() {
    if (_resetAnim)
        Character().Animations().ResetAim();
    if (_nextState)
        _nextStateTimer = After(_waitTime, [this] { Character().ChangeState(_nextState); });
}

} // namespace Halvik::Vexlings

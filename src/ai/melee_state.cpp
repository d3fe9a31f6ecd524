/*
 * Makes the body kinematic while the target is within reach and otherwise returns to the path;
 * leaving undoes this and cancels the pending blow.
 */
#include "ai/melee_state.h"

#include "ai/auto_character.h"

namespace Halvik::Vexlings {

void MeleeState::Enter() {
    constexpr Seconds WindUp = 0.1s;
    _meleeAction = After(WindUp, [this] { DoMelee(); });
}

void MeleeState::Execute() {
    Character().TurnToFace();
    if (Character().InMeleeRange())
        Character().Rb2D().SetKinematic(true);
    else
        FollowPath(false);
}

void MeleeState::Exit() {
    Character().Rb2D().SetKinematic(false);
    _meleeAction.Cancel();
}

} // namespace Halvik::Vexlings

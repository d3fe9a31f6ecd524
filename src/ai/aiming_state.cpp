/*
 * Repeats an aim until it is ready or fails. Execute calls TakeAim while the character is
 * grounded, AimAt passes the point to the aim control, and the verdict comes back later through
 * CheckAimState.
 */
#include "ai/aiming_state.h"

#include "ai/auto_character.h"
#include "combat/spells/spell_selector.h"

namespace Halvik::Vexlings {

// The card is selected here because Enter checks the mana for whichever card is selected.
AimingState::AimingState(AutoCharacter& character, Spell spell) : AiState(character) {
    character.SpellSelector().ChangeSpell(static_cast<int>(spell));
}

void AimingState::Enter() {
    if (Character().SpellSelector().HasManaForSpell()) {
        Character().Aim().GetRange();
    } else {
        Character().SkipTurn();
        Character().EndTurn();
    }
}

void AimingState::Execute() {
    if (!_targetAdjusted && Character().IsGrounded())
        TakeAim();
}

void AimingState::AimAt(Vector2 point, bool shootWithoutTargeting) {
    Character().Aim().SetTargetPoint(point);
    Character().Aim().Aim(Lasting([this](AimState answer) { CheckAimState(answer); }), shootWithoutTargeting);
}

void AimingState::CheckAimState(AimState answer) {
    switch (answer) {
    case AimState::Adjusting: Character().Aim().AdjustRange(); break;
    case AimState::Ready: AimReady(); break;
    case AimState::Failed:
        // Restores the full range first, so that a new try does not start from the worn-down one.
        Character().Aim().GetRange();
        AimFailed();
        break;
    }
}

} // namespace Halvik::Vexlings

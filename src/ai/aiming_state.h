#pragma once

#include "ai/ai_state.h"
#include "ai/enemy_aim_control.h"

namespace Halvik::Vexlings {

/// A state that selects a card and aims it in every frame on the ground, until an aim is ready. A character that
/// cannot pay for the card gives up its turn instead.
class AimingState : public AiState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override {}

    void CheckAimState(AimState answer);

protected:
    /// The places in a computer character's hand.
    enum class Spell { Rope, Attack };

    AimingState(AutoCharacter& character, Spell spell);

    void AimAt(Vector2 point, bool shootWithoutTargeting);

    bool _targetAdjusted = false;

private:
    virtual void TakeAim() = 0;
    virtual void AimReady() = 0;
    virtual void AimFailed() = 0;
};

} // namespace Halvik::Vexlings

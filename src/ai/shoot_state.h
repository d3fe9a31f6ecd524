#pragma once

#include "ai/aiming_state.h"

namespace Halvik::Vexlings {

/// Aims the attack at where the target stood when the state began, and fires. When no arc is clear it fires anyway.
class ShootState : public AimingState {
public:
    explicit ShootState(AutoCharacter& character) : AimingState(character, Spell::Attack) {}

    void Enter() override;

private:
    void TakeAim() override { AimAt(_target, _failedOnce); }
    void AimReady() override;
    void AimFailed() override;

    Vector2 _target;
    bool _failedOnce = false;
};

} // namespace Halvik::Vexlings

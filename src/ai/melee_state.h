#pragma once

#include "ai/ai_state.h"

namespace Halvik::Vexlings {

/// Stands its ground facing the target for as long as that is within reach.
class MeleeState : public AiState {
public:
    using AiState::AiState;

    void Enter() override;
    void Execute() override;
    void Exit() override;

    /// Wizards have no blow to strike.
    void DoMelee() {}

private:
    ScopedSubscription _meleeAction;
};

} // namespace Halvik::Vexlings

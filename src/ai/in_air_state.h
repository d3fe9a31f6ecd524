#pragma once

#include "ai/ai_state.h"

namespace Halvik::Vexlings {

/// Waits for the character to land, and after a blast for it to get up, before it walks on.
class InAirState : public AiState {
public:
    InAirState(AutoCharacter& character, bool exploded, float xDir)
        : AiState(character), _exploded(exploded), _xDir(xDir) {}

    void Enter() override;
    void Execute() override;
    void Exit() override {}

private:
    bool _exploded;
    float _xDir;
    /// The time in the air.
    Seconds _t{};
};

} // namespace Halvik::Vexlings

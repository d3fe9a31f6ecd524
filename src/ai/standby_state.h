#pragma once

#include "ai/ai_state.h"

namespace Halvik::Vexlings {

/// Waits, and then enters the next state. Without one the character idles.
class StandbyState : public AiState {
public:
    static constexpr Seconds UsualWait = 2s;

    StandbyState(AutoCharacter& character, std::shared_ptr<AiState> nextState, Seconds waitTime, bool resetAnim)
        : AiState(character), _nextState(std::move(nextState)), _waitTime(waitTime), _resetAnim(resetAnim) {}

    void Enter() override;
    void Execute() override {}
    void Exit() override { _nextStateTimer.Cancel(); }

private:
    std::shared_ptr<AiState> _nextState;
    Seconds _waitTime;
    bool _resetAnim;
    ScopedSubscription _nextStateTimer;
};

} // namespace Halvik::Vexlings

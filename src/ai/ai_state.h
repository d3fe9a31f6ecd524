#pragma once

#include "engine/scene/scene_object.h"

namespace Halvik::Vexlings {

class AutoCharacter;

/// One step of a computer character's turn. A state is used once. It is shared, because the answers and timers that it
/// started keep it alive and still act after it was exited, until the turn ends.
class AiState : public Owner, public std::enable_shared_from_this<AiState> {
public:
    explicit AiState(AutoCharacter& character);

    AutoCharacter& Character() const { return *_autoCharacter; }

    virtual void Enter() = 0;
    /// Every frame.
    virtual void Execute() = 0;
    virtual void Exit() = 0;
    virtual void TriggerEnter(SceneObject& /*other*/) {}

protected:
    void FollowPath(bool getNewPath) const;

    /// Makes a callback keep this state alive.
    template <class F>
    auto Lasting(F callback) {
        return [self = shared_from_this(), callback](auto... args) { callback(args...); };
    }

private:
    Ref<AutoCharacter> _autoCharacter;
};

/// Does nothing: a pattern for new states.
class TemplateState : public AiState {
public:
    using AiState::AiState;

    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
};

} // namespace Halvik::Vexlings

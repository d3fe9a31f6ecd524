#pragma once

#include "ai/ai_state.h"

namespace Halvik::Vexlings {

/// Walks along the mover's waypoints until the way gets steep enough for the rope, or the target near enough to shoot.
class PathfindingState : public AiState {
public:
    /// A new path is requested at once, however much later the state is entered.
    PathfindingState(AutoCharacter& character, bool getNewPath);

    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    void TryAnotherTarget() const;
    bool NeedsRope(Vector2 direction) const;
    void Walk(Vector2 direction);

    Ref<SceneObject> _target;
    Vector2 _lastPos;
    float _currentSpeed = 0;
    int _framesStuck = 0;
};

} // namespace Halvik::Vexlings

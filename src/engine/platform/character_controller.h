#pragma once

#include "engine/scene/component.h"

namespace Halvik::Engine {

/// Moves its object through space, sliding along the 3D colliders in its way. It feels for them from its middle along
/// each axis, and has no gravity of its own.
class CharacterController final : public Component {
public:
    explicit CharacterController(float radius = 0.5f, float height = 2) : _reach(radius, height / 2, radius) {}

    void Move(Vector3 motion);
    /// Whether the last move ended on something.
    bool IsGrounded() const { return _grounded; }

private:
    /// Whether it was stopped.
    bool MoveAlong(Vector3 axis, float distance);

    Vector3 _reach;
    bool _grounded = false;
};

} // namespace Halvik::Engine

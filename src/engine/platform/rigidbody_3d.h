#pragma once

#include "engine/scene/component.h"

namespace Halvik::Engine {

/// A mass in free flight through space: it falls and takes impulses, but meets nothing. From its first frame on it
/// keeps its own world position when its parent moves.
class Rigidbody3D final : public Component {
public:
    explicit Rigidbody3D(float mass = 1) : _mass(mass) {}

    Vector3 Velocity() const { return _velocity; }
    void AddImpulse(Vector3 impulse) { _velocity += impulse / _mass; }

    void OnFirstFrame() override { _position = Position(); }
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnMoved(const SceneObject& moved) override;

private:
    float _mass;
    Vector3 _velocity;
    std::optional<Vector3> _position;
};

} // namespace Halvik::Engine

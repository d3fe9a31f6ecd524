/*
 * Integrates velocity and position in fixed steps, and records the world position so that a moving
 * parent does not carry the body along.
 */
#include "engine/platform/rigidbody_3d.h"

#include "engine/platform/physics_3d.h"

namespace Halvik::Engine {

void Rigidbody3D::OnDisable() {
    _velocity = {};
    _position.reset();
}

void Rigidbody3D::OnPhysicsStep() {
    // Velocity changes first, and the position then uses the new one: from rest, a step of 0.02 s
    // gives -0.1962 and a fall of about 0.0039.
    _velocity += Physics3D::Gravity() * Time::FixedStep();
    Object().SetPosition(Position() + _velocity * Time::FixedStep());
}

void Rigidbody3D::OnMoved(const SceneObject& moved) {
    // The body's own move updates the record; another object's move is undone from it.
    if (&moved == &Object())
        _position = Position();
    else if (_position)
        Object().SetPosition(*_position);
}

} // namespace Halvik::Engine

/*
 * Stores a body's settings and passes changes to a Detail::Body, which exists only from OnEnable
 * to OnDisable. Until then velocity is kept in _initialVelocity; forces and angular impulses do
 * nothing, while a plain impulse still changes the stored velocity.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/world.h"

#include <utility>

namespace Halvik::Engine {

using Detail::FromBox2D;
using Detail::ToBox2D;

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::Rigidbody2D(const Setup& setup) : _setup(setup) {}

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::SetType(BodyType type) {
    if (std::exchange(_setup.Type, type) == type)
        return;
    // Otherwise a velocity stored while disabled would come back once the type is no longer
    // static.
    if (type == BodyType::Static)
        _initialVelocity = {};
    if (_body)
        _body->TypeChanged();
}

void Rigidbody2D::SetKinematic(bool kinematic) {
    if (kinematic != IsKinematic())
        SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

void Rigidbody2D::SetPosition(Vector2 position) {
    Object().SetPosition({position, Position().z});
}

Vector2 Rigidbody2D::Velocity() const {
    return _body ? FromBox2D(_body->Solved().GetLinearVelocity()) : _initialVelocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    // A NaN or infinite component makes the squared length non-finite too, so one test covers both
    // axes.
    if (Type() == BodyType::Static || !std::isfinite(velocity.SqrLength()))
        return;
    if (_body)
        _body->SetVelocity(velocity);
    else
        _initialVelocity = velocity;
}

float Rigidbody2D::Mass() const {
    if (!_body || !_setup.AutomaticMass)
        return _setup.Mass;
    Detail::World::Get().CatchUp();
    return _body->Mass();
}

void Rigidbody2D::SetAutomaticMass(bool automatic) {
    _setup.AutomaticMass = automatic;
    if (_body)
        _body->RefreshMass();
}

void Rigidbody2D::AddForce(Vector2 force) {
    if (_body)
        _body->Solved().ApplyForceToCenter(ToBox2D(force), true);
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity. While disabled, Mass() gives the
    // configured mass even if it is automatic.
    if (Type() == BodyType::Dynamic)
        SetVelocity(Velocity() + impulse / Mass());
}

void Rigidbody2D::AddAngularImpulse(float impulse) {
    if (!_body)
        return;
    Detail::World::Get().CatchUp();
    _body->Solved().ApplyAngularImpulse(impulse, true);
}

void Rigidbody2D::OnEnable() {
    _body = std::make_unique<Detail::Body>(*this);
    // Needs _body to be made first, or the velocity would go back into _initialVelocity. Clearing
    // it means that the next enabling starts at rest.
    SetVelocity(std::exchange(_initialVelocity, {}));
}

void Rigidbody2D::OnDisable() {
    _body.reset();
}

void Rigidbody2D::OnMoved(const SceneObject& moved) {
    _body->Moved(moved);
}

} // namespace Halvik::Engine

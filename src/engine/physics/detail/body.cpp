/*
 * Keeps a Box2D body and the placement of its object in agreement, in both directions. Moved
 * carries a placement from outside into the solver, while EndStep and Show carry the solved pose
 * out to the object. BeginStep has to run before the solver does, because CorrectFlight starts
 * from the position it records and Interpolate blends from the placement it saves. Mass and
 * inertia come from the attached shapes and are set anew whenever these change.
 */
#include "engine/physics/detail/body.h"

#include "engine/physics/detail/world.h"

#include <algorithm>

namespace Halvik::Engine::Detail {
namespace {

/// The solver never quite stops nudging a body that is pressed against something. Its object follows only once the
/// nudges add up to this, so that what is stuck stands exactly still.
constexpr float SmallestShownMove = 1e-3f;
constexpr float SmallestShownTurn = 0.01f;

/// In square units of inertia per mass. Keeps a speck from spinning without bounds.
constexpr float SmallestSpread = 1e-3f;

b2BodyType SolverType(BodyType type) {
    switch (type) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: break;
    }
    return b2_staticBody;
}

} // namespace

Body::Body(Rigidbody2D& component)
    : _world(World::Get()), _component(component), _shownPosition(component.Position().XY()),
      _shownAngle(component.Object().Angle()), _shownBeforeStep(_shownPosition) {
    const Rigidbody2D::Setup& setup = component.GetSetup();
    b2BodyDef definition;
    definition.type = SolverType(setup.Type);
    definition.position = ToBox2D(_shownPosition);
    definition.angle = _shownAngle * DegToRad;
    definition.gravityScale = setup.GravityScale;
    definition.linearDamping = setup.Drag;
    definition.angularDamping = setup.AngularDrag;
    definition.fixedRotation = setup.FixedRotation;
    definition.bullet = setup.ContinuousCollision;
    _solved = _world.Solver().CreateBody(&definition);
    _world.Add(*this);
    RefreshMass();

    for (const auto& collider : Object().GetComponentsInChildren<Collider2D>()) {
        if (Shape* shape = Shape::Of(*collider))
            shape->Invalidate();
    }
}

Body::~Body() {
    // The loop ends because invalidating a shape takes it out of _shapes. It has to run before
    // DestroyBody, since Remove still sets the mass of the solved body.
    while (!_shapes.empty())
        _shapes.back()->Invalidate();
    _world.Remove(*this);
    _world.Solver().DestroyBody(_solved);
    Object().SetDrawOffset(std::nullopt);
}

void Body::Add(Shape& shape) {
    _shapes.push_back(&shape);
    RefreshMass();
}

void Body::Remove(Shape& shape) {
    std::erase(_shapes, &shape);
    RefreshMass();
}

void Body::RefreshMass() {
    AreaMoments total;
    for (const Shape* shape : _shapes)
        total += shape->Moments();

    const Rigidbody2D::Setup& setup = _component.GetSetup();
    _mass = setup.AutomaticMass && total.Area > 0 ? total.Area : setup.Mass;
    b2MassData mass{_mass, {0, 0}, 0};
    if (total.Area > 0 && !setup.FixedRotation) {
        mass.center = 1 / total.Area * total.First;
        // Box2D expects the inertia about the body's origin and subtracts mass times the squared
        // distance of the centre. The floor keeps the remainder positive: with mass 2 and the
        // centre 3 away it is 2 * (9 + 0.001), which leaves 0.002.
        mass.I = _mass * std::max(total.Second / total.Area, mass.center.LengthSquared() + SmallestSpread);
    }
    _solved->SetMassData(&mass);
}

void Body::TypeChanged() {
    _solved->SetType(SolverType(_component.Type()));
    // The change dropped the contacts. Placing the body has them found again before it can sink for a step.
    _solved->SetTransform(_solved->GetPosition(), _solved->GetAngle());
    // SetType makes Box2D work out the mass from its own fixtures, so the values computed here are
    // put back.
    RefreshMass();
}

void Body::SetVelocity(Vector2 velocity) {
    _solved->SetLinearVelocity(ToBox2D(velocity));
    // Setting a velocity of zero is no push, so such a body goes on moving with its parent.
    _underWay |= velocity != Vector2::Zero;
}

void Body::Moved(const SceneObject& moved) {
    // Show moves the object itself, and that move must not come back as a placement from outside.
    if (_showing)
        return;
    // An ancestor has moved, but a dynamic body under way does not follow it. The object is put
    // back to the solved pose instead.
    if (&moved != &Object() && IsDynamic() && _underWay) {
        Show();
        return;
    }

    const Vector2 position = Object().Position().XY();
    const float angle = Object().Angle();
    const bool shifted = position != _shownPosition;
    if (!shifted && angle == _shownAngle)
        return;
    // After a mere turn the solved position is kept, because it may differ from the shown one by a
    // nudge too small to show.
    _solved->SetTransform(shifted ? ToBox2D(position) : _solved->GetPosition(), angle * DegToRad);
    _solved->SetAwake(true);
    _shownAngle = angle;
    if (shifted) {
        // Both ends of the interpolation jump along, so the object is not drawn sliding over from
        // its old place.
        _shownPosition = _shownBeforeStep = position;
        Object().SetDrawOffset(std::nullopt);
    }
    if (!IsDynamic())
        _world.Disturb();
}

void Body::BeginStep() {
    _underWay = true;
    _wasAwake = _solved->GetType() != b2_staticBody && _solved->IsAwake();
    _shownBeforeStep = _shownPosition;
    _positionBeforeStep = _solved->GetPosition();
    _velocityBeforeStep = FromBox2D(_solved->GetLinearVelocity());
}

void Body::CorrectFlight(float seconds) {
    // The test for emptiness is needed because all_of is true for an empty list, and a body
    // without shapes is no projectile.
    if (!IsDynamic() || !_wasAwake || _shapes.empty() || !std::ranges::all_of(_shapes, &Shape::IsTrigger))
        return;
    // The solver moves at the velocity of the step's end, which falls short of the parabola more with every step.
    const b2Vec2 surplus = _component.GravityScale() * seconds * seconds / 2 * _world.Solver().GetGravity();
    // Falling from rest at gravity 10 for 0.02 seconds, the solver moves 0.004 where the parabola
    // has 0.002. The surplus of 0.002 is taken off before the way is swept.
    b2Vec2 direction = _solved->GetPosition() - surplus - _positionBeforeStep;
    const float distance = direction.Normalize();
    _solved->SetTransform(_positionBeforeStep + FreeDistance(direction, distance) * direction, _solved->GetAngle());
}

float Body::FreeDistance(b2Vec2 direction, float distance) const {
    const b2Transform start(_positionBeforeStep, _solved->GetTransform().q);
    for (const Shape* trigger : _shapes) {
        const auto layers = _world.LayersMetBy(trigger->GetLayer());
        for (const ConvexShape& piece : trigger->Pieces()) {
            for (const World::Hit& hit : _world.Cast(piece.Placed(start), direction, distance, layers)) {
                // What the trigger already overlaps does not stop it; otherwise it would be held
                // at distance 0 while passing through. Each hit shortens the casts of the pieces
                // that follow.
                if (hit.What->GetBody() != this && !_world.Overlaps(*trigger, *hit.What))
                    distance = std::min(distance, hit.Where.Distance);
            }
        }
    }
    return distance;
}

void Body::EndStep() {
    if (_solved->GetType() == b2_staticBody)
        return;
    // The remainder drops full turns: 352 degrees solved against -8 shown is no turn at all.
    const float turn = std::remainder(_solved->GetAngle() * RadToDeg - _shownAngle, 360.0f);
    if (Distance(FromBox2D(_solved->GetPosition()), _shownPosition) > SmallestShownMove ||
        std::abs(turn) > SmallestShownTurn) {
        Show();
    }
}

void Body::Show() {
    SceneObject& object = Object();
    _showing = true;
    _component.SetPosition(FromBox2D(_solved->GetPosition()));
    if (const float angle = _solved->GetAngle() * RadToDeg; std::abs(angle - object.Angle()) > SmallestShownTurn)
        object.SetAngle(angle);
    _showing = false;
    // Read back from the object, so that the exact comparison in Moved works with the values the
    // object really reports.
    _shownPosition = object.Position().XY();
    _shownAngle = object.Angle();
}

void Body::Interpolate(float fraction) {
    // A step from x = 2 to x = 3 at fraction 0.25 gives an offset of -0.75, which fades to nothing
    // at fraction 1.
    Object().SetDrawOffset((_shownBeforeStep - _shownPosition) * (1 - fraction));
}

} // namespace Halvik::Engine::Detail

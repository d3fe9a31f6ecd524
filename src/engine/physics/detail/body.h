#pragma once

#include "engine/physics/detail/box2d_bridge.h"
#include "engine/physics/rigidbody_2d.h"

#include <box2d/b2_body.h>

namespace Halvik::Engine::Detail {

class Shape;
class World;

/// A running Rigidbody2D in the solver. It keeps the solved pose and its object's placement in step.
class Body {
public:
    explicit Body(Rigidbody2D& component);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    SceneObject& Object() const { return _component.Object(); }
    b2Body& Solved() const { return *_solved; }
    void Add(Shape& shape);
    void Remove(Shape& shape);

    float Mass() const { return _mass; }
    void RefreshMass();
    void TypeChanged();
    void SetVelocity(Vector2 velocity);

    void Moved(const SceneObject& moved);
    /// Whether the object is just now being put where the body is.
    bool IsShowing() const { return _showing; }

    void BeginStep();
    bool WasAwake() const { return _wasAwake; }
    Vector2 VelocityBeforeStep() const { return _velocityBeforeStep; }
    /// Takes a projectile from where the solver put it to where it really ends the step.
    void CorrectFlight(float seconds);
    void EndStep();
    void Interpolate(float fraction);

private:
    bool IsDynamic() const { return _component.Type() == BodyType::Dynamic; }
    float FreeDistance(b2Vec2 direction, float distance) const;
    void Show();

    World& _world;
    Rigidbody2D& _component;
    b2Body* _solved;
    std::vector<Shape*> _shapes;
    float _mass = 1;

    /// The object's world pose as last seen or set; the angle in degrees.
    Vector2 _shownPosition;
    float _shownAngle;
    bool _showing = false;
    /// Until its first step or push a body still moves with its parent, so that a level can be placed as a whole.
    bool _underWay = false;

    Vector2 _shownBeforeStep;
    b2Vec2 _positionBeforeStep{0, 0};
    Vector2 _velocityBeforeStep;
    bool _wasAwake = false;
};

} // namespace Halvik::Engine::Detail

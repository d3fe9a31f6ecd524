#pragma once

#include "engine/scene/component.h"

namespace Halvik::Engine {
namespace Detail {

class Body;

} // namespace Detail

enum class BodyType {
    /// Moved by gravity, forces and contacts.
    Dynamic,
    /// Moved by its velocity alone.
    Kinematic,
    /// Has no velocity; moved only by placing it.
    Static,
};

/// Puts its object, with the colliders on and below it, under the control of the 2D physics. Placing the object
/// places the body, but a dynamic body that is under way keeps its world pose when its parent moves. Deactivation
/// brings it to rest.
///
/// A dynamic body that has nothing but triggers is a projectile: it flies the exact parabola, passes through nothing
/// unnoticed, and ends its step where it first touches something.
class Rigidbody2D final : public Component {
public:
    struct Setup {
        BodyType Type = BodyType::Dynamic;
        float Mass = 1;
        /// The mass is the area of the solid colliders.
        bool AutomaticMass = false;
        float GravityScale = 1;
        float Drag = 0;
        float AngularDrag = 0.05f;
        bool FixedRotation = false;
        /// Keeps a fast solid body from passing through other dynamic ones. None passes through static colliders.
        bool ContinuousCollision = false;
    };

    Rigidbody2D();
    explicit Rigidbody2D(const Setup& setup);
    ~Rigidbody2D() override;

    /// As it is now, with every change since it was made.
    const Setup& GetSetup() const { return _setup; }
    BodyType Type() const { return _setup.Type; }
    void SetType(BodyType type);
    bool IsKinematic() const { return Type() == BodyType::Kinematic; }
    /// Switching it off makes a kinematic body dynamic and leaves a static one as it is.
    void SetKinematic(bool kinematic);

    /// Moves the object there at once; its z stays.
    void SetPosition(Vector2 position);

    /// Zero for a static body, whatever is set.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float Speed() const { return Velocity().Length(); }

    float Mass() const;
    void SetAutomaticMass(bool automatic);
    float GravityScale() const { return _setup.GravityScale; }

    // These act on dynamic bodies only.

    /// Pushes for the length of one physics step.
    void AddForce(Vector2 force);
    void AddImpulse(Vector2 impulse);
    void AddAngularImpulse(float impulse);

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(const SceneObject& moved) override;

private:
    Setup _setup;
    /// What it will start with when it is next enabled.
    Vector2 _initialVelocity;
    /// Only while running.
    std::unique_ptr<Detail::Body> _body;
};

} // namespace Halvik::Engine

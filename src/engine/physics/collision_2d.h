#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace Halvik::Engine {

/// Two solid colliders have begun to touch, as one of them sees it. Valid during the call only.
struct Collision2D {
    Collider2D& Other;
    /// The other's velocity minus the own one, before the contact changed them.
    Vector2 RelativeVelocity;
    Vector2 Point;
    /// Out of the other's surface.
    Vector2 Normal;
};

} // namespace Halvik::Engine

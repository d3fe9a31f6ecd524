#pragma once

#include "engine/scene/component.h"

namespace Halvik::Engine {

/// A box in space that stops rays and character controllers. It follows its object's placement.
class BoxCollider3D final : public Component {
public:
    explicit BoxCollider3D(Vector3 size);

    Vector3 Size() const { return _size; }

private:
    Vector3 _size;
};

struct RayHit3D {
    Ref<BoxCollider3D> Collider;
    Vector3 Point;
    float Distance = 0;
};

/// The little physics that space has. It and the 2D physics know nothing of each other.
namespace Physics3D {

constexpr Vector3 Gravity() {
    return {0, -9.81f, 0};
}

/// The nearest hit. A ray does not meet a collider that it starts in.
std::optional<RayHit3D> RayCast(Vector3 origin, Vector3 direction, float distance);
std::optional<RayHit3D> LineCast(Vector3 from, Vector3 to);

} // namespace Physics3D
} // namespace Halvik::Engine

/*
 * Splits a motion into three axis moves, each with its own ray, so being stopped on one leaves the
 * others free.
 */
#include "engine/platform/character_controller.h"

#include "engine/platform/physics_3d.h"

namespace Halvik::Engine {

void CharacterController::Move(Vector3 motion) {
    MoveAlong(Vector3::Right, motion.x);
    MoveAlong(Vector3::Forward, motion.z);
    _grounded = MoveAlong(Vector3::Up, motion.y) && motion.y < 0;
}

bool CharacterController::MoveAlong(Vector3 axis, float distance) {
    if (distance == 0)
        return false;
    const Vector3 direction = distance > 0 ? axis : -axis;
    const float reach = Dot(_reach, axis);
    const auto hit = Physics3D::RayCast(Position(), direction, reach + std::abs(distance));
    // With a reach of 0.5, a hit at 1.5 allows a step of 1; a hit nearer than the reach steps
    // backwards.
    Object().SetPosition(Position() + direction * (hit ? hit->Distance - reach : std::abs(distance)));
    return hit.has_value();
}

} // namespace Halvik::Engine

/*
 * Casts a box over no distance, so it tests a single place; hitting the character's own object
 * does not count.
 */
#include "combat/character/ground_check.h"

#include "engine/physics/physics_2d.h"

namespace Halvik::Vexlings {

bool GroundCheck::IsGrounded() const {
    const auto hit = Physics2D::BoxCast(Position().XY() + _offset, _groundCheckBounds, Vector2::Zero, 0, _whatIsGround);
    return hit && &hit->Collider->Object() != &Object();
}

} // namespace Halvik::Vexlings

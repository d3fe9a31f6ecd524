#pragma once

#include "engine/scene/component.h"

namespace Halvik::Vexlings {

/// Senses, with a box at a character's feet, whether it stands on something.
class GroundCheck : public Component {
public:
    /// The offset leads from the character's position to the centre of the box.
    explicit GroundCheck(LayerMask whatIsGround, Vector2 groundCheckBounds = {0.5f, 0.5f}, Vector2 offset = {})
        : _whatIsGround(whatIsGround), _groundCheckBounds(groundCheckBounds), _offset(offset) {}

    /// Looks afresh on every call.
    bool IsGrounded() const;

private:
    LayerMask _whatIsGround;
    Vector2 _groundCheckBounds;
    Vector2 _offset;
};

} // namespace Halvik::Vexlings

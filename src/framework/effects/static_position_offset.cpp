/*
 * Recomputes the world position from the parent's in each frame, starting with the first; without
 * a parent the object stays put.
 */
#include "framework/effects/static_position_offset.h"

namespace Halvik::Pexa {

void StaticPositionOffset::OnFirstFrame() {
    Follow();
    EveryFrame([this] { Follow(); });
}

void StaticPositionOffset::Follow() {
    if (const SceneObject* parent = Object().Parent())
        Object().SetPosition(parent->Position() + _positionOffset);
}

} // namespace Halvik::Pexa

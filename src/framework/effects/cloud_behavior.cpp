/*
 * Moves the object along x and wraps it by a whole loop length, so -80.5 becomes 79.5 and the
 * overshoot is kept.
 */
#include "framework/effects/cloud_behavior.h"

namespace Halvik {

void CloudBehavior::OnUpdate() {
    Vector3 position = Position();
    position.x -= Speed * Time::Delta();
    if (position.x < -LoopLength / 2)
        position.x += LoopLength;
    Object().SetPosition(position);
}

} // namespace Halvik

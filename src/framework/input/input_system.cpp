/*
 * Passes the phase of a lone touch with finger id 0 to the matching stream, once per frame.
 * Stationary and cancelled touches emit nothing, nor does any touch while several are down.
 */
#include "framework/input/input_system.h"

namespace Halvik::InputSystem {

void InputSystem::OnUpdate() {
    const std::vector<Touch>& touches = Input::Get().Touches();
    if (touches.size() != 1 || touches.front().FingerId != 0)
        return;

    const Touch& touch = touches.front();
    switch (touch.Phase) {
    case TouchPhase::Began: _touchStart.Emit(touch); break;
    case TouchPhase::Moved: _touchMoved.Emit(touch); break;
    case TouchPhase::Ended: _touchEnd.Emit(touch); break;
    case TouchPhase::Stationary:
    case TouchPhase::Cancelled: break;
    }
}

} // namespace Halvik::InputSystem

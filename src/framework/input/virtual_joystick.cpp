/*
 * Touch start fixes the centre, each move stores and announces a direction, and touch end zeroes
 * the offset without an event. Code that must notice the release has to read Offset or IsTouching.
 */
#include "framework/input/virtual_joystick.h"

#include "engine/log/log.h"

namespace Halvik::InputSystem {

void VirtualJoystick::Construct(Ref<InputSystem> inputSystem) {
    try {
        inputSystem->OnTouchStartEvent().Subscribe(*this, [this](const Touch& touch) {
            _isTouching = true;
            _startTouchPos = touch.Position;
        });
        inputSystem->OnTouchMovedEvent().Subscribe(*this, [this](const Touch& touch) {
            // Normalising discards the distance: a move of (3, 4) gives (0.6, 0.8).
            _offset = ClampLength(touch.Position - _startTouchPos, INPUT_RANGE).Normalized();
            OnOffsetChanged.Emit(_offset);
        });
        inputSystem->OnTouchEndEvent().Subscribe(*this, [this](const Touch&) {
            _isTouching = false;
            _offset = Vector2::Zero;
        });
    } catch (const std::exception& error) {
        Log::Info("<color=red>ERROR : InputSystem is not injected </color>{}", error.what());
    }
}

} // namespace Halvik::InputSystem

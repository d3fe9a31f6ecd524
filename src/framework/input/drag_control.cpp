/*
 * Touch events set the flags, and OnUpdate turns pointer movement into an offset. Until the drag
 * leaves the dead zone it is measured from the touch-down point; after that the start follows the
 * pointer, so each offset is one frame's step.
 */
#include "framework/input/drag_control.h"

#include "engine/log/log.h"
#include "engine/runtime.h"

namespace Halvik::InputSystem {

void DragControl::Construct(Ref<InputSystem> inputSystem) {
    try {
        inputSystem->OnTouchStartEvent().Subscribe(*this, [this](const Touch& touch) {
            _isTouching = true;
            _startTouchPos = touch.Position;
        });
        inputSystem->OnTouchEndEvent().Subscribe(*this, [this](const Touch&) { _isTouching = _moving = false; });
    } catch (const std::exception& error) {
        Log::Info("<color=red> ERROR </color>{}", error.what());
    }
}

void DragControl::ResetOffset() {
    if (_isTouching)
        _startTouchPos = Input::Get().PointerPosition();
}

void DragControl::OnUpdate() {
    if (!_isTouching)
        return;
    const Vector2 drag = (Input::Get().PointerPosition() - _startTouchPos) / Runtime::Current().ScreenSize().x;
    // Stays set until the touch ends, so later small steps count too. On a screen 1000 wide the
    // default dead zone is 50 units.
    _moving = _moving || drag.Length() > _deadZone;
    if (_moving) {
        _offset = drag * _factor;
        ResetOffset();
    }
}

} // namespace Halvik::InputSystem

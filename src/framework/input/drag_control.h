#pragma once

#include "framework/input/input_system.h"

namespace Halvik::InputSystem {

/// Measures how far a drag moves in each frame, once it has left a dead zone.
class DragControl : public TouchListener {
public:
    /// `deadZone`: Joystick dead area in screen terms [0,1]. `factor`: Factor multiplier for the output (optional).
    explicit DragControl(float deadZone = 0.05f, float factor = 1) : _deadZone(deadZone), _factor(factor) {}

    void Construct(Ref<InputSystem> inputSystem) override;

    /// In screen widths. It keeps its last value after the touch has ended.
    Vector2 Offset() const { return _offset; }
    /// Measures on from where the pointer is now.
    void ResetOffset();

    void OnUpdate() override;

private:
    float _deadZone;
    float _factor;
    bool _isTouching = false;
    bool _moving = false;
    Vector2 _startTouchPos;
    Vector2 _offset;
};

} // namespace Halvik::InputSystem

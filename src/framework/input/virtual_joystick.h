#pragma once

#include "framework/input/input_system.h"

namespace Halvik::InputSystem {

/// An unseen stick that is centred wherever the finger comes down, and knows only directions.
class VirtualJoystick : public TouchListener {
public:
    /// How far the finger goes for full deflection, in screen units.
    static constexpr float INPUT_RANGE = 0.001f;

    /// Whenever the finger moves, but not when it lifts.
    Subject<Vector2> OnOffsetChanged;

    void Construct(Ref<InputSystem> inputSystem) override;

    bool IsTouching() const { return _isTouching; }
    /// Of length 1, or zero.
    Vector2 Offset() const { return _offset; }

private:
    bool _isTouching = false;
    Vector2 _offset;
    Vector2 _startTouchPos;
};

} // namespace Halvik::InputSystem

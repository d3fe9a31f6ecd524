#pragma once

#include "engine/ui/pointer_handler.h"

namespace Halvik::InputSystem {

/// A stick on a canvas. Its own object is the base, whose pivot must lie in a corner; the first child is the knob.
class VJHandler : public PointerHandler {
public:
    /// No longer than 1, and zero while the stick is not held.
    Vector3 InputDirection;

    void OnFirstFrame() override;

private:
    void OnPointerDown(const Touch& touch) override { OnDrag(touch); }
    void OnDrag(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void Deflect(Vector2 direction);

    Ref<RectTransform> _jsContainer;
    Ref<RectTransform> _joystick;
};

} // namespace Halvik::InputSystem

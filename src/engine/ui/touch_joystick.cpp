#include "engine/ui/touch_joystick.h"

#include <limits>

namespace Halvik::Engine {
namespace {

/// In deflections per second of real time.
constexpr float KnobReturnSpeed = 10;

/// Listeners give a length above 1 another meaning, so rounding must not leave one.
Vector2 WithinUnitCircle(Vector2 v) {
    v = ClampLength(v, 1);
    while (v.SqrLength() > 1)
        v *= 1 - std::numeric_limits<float>::epsilon();
    return v;
}

} // namespace

void TouchJoystick::OnEnable() {
    PlaceKnob(Vector2::Zero);
}

void TouchJoystick::OnUpdate() {
    if (!IsHeld() && _knobDeflection != Vector2::Zero)
        PlaceKnob(MoveTowards(_knobDeflection, Vector2::Zero, KnobReturnSpeed * Time::UnscaledDelta()));
}

void TouchJoystick::OnDrag(const Touch& touch) {
    const Vector2 fromCenter = Object().ToLocal(touch.Position).XY() - Area().Center();
    const Vector2 stick = WithinUnitCircle(fromCenter / _setup.Travel);
    PlaceKnob(stick);
    Moved.Emit(stick);
}

void TouchJoystick::OnPointerUp(const Touch& /*touch*/) {
    Moved.Emit(Vector2::Zero);
}

void TouchJoystick::PlaceKnob(Vector2 deflection) {
    _knobDeflection = deflection;
    Knob().GetComponent<RectTransform>()->SetAnchoredPosition(deflection * _setup.Travel);
}

} // namespace Halvik::Engine

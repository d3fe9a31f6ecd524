#include "framework/input/vj_handler.h"

namespace Halvik::InputSystem {
namespace {

/// As a share of the base's size.
constexpr float KnobTravel = 1.0f / 3;

/// From -1 at one edge of the base to 1 at the other, for a coordinate measured from the pivot.
float Deflection(float coordinate, float size, float pivot) {
    return 2 * coordinate / size + (pivot == 1 ? 1.0f : -1.0f);
}

} // namespace

void VJHandler::OnFirstFrame() {
    _jsContainer = GetComponent<RectTransform>();
    _joystick = Object().Child(0).GetComponent<RectTransform>();
    InputDirection = Vector3::Zero;
}

void VJHandler::OnDrag(const Touch& touch) {
    const Vector3 point = Object().ToLocal(touch.Position);
    const Vector2 size = _jsContainer->Size();
    const Vector2 pivot = _jsContainer->Pivot();
    Deflect(ClampLength(Vector2{Deflection(point.x, size.x, pivot.x), Deflection(point.y, size.y, pivot.y)}, 1));
}

void VJHandler::OnPointerUp(const Touch& /*touch*/) {
    Deflect(Vector2::Zero);
}

void VJHandler::Deflect(Vector2 direction) {
    InputDirection = direction;
    if (_joystick)
        _joystick->SetAnchoredPosition(Scaled(direction, _jsContainer->Size()) * KnobTravel);
}

} // namespace Halvik::InputSystem

#include "engine/ui/button.h"

#include <algorithm>

namespace Halvik::Engine {
namespace {

constexpr Color PressedTint{0.84f, 0.82f, 0.88f};
constexpr Color DisabledTint{0.52f, 0.5f, 0.6f};
constexpr float PressedScale = 0.92f;
/// How far a pressed finger may stray outside: a thumb rolls a little as it lifts.
constexpr float ReleaseMargin = 16;

constexpr float SpringStiffness = 900;
constexpr float SpringDamping = 22;
/// In seconds. The spring would blow up on a longer step.
constexpr float LongestSpringStep = 1.0f / 50;
constexpr float SpringAtRest = 0.002f;

} // namespace

void Button::Restyle(Look& look) const {
    look.Tint = look.Tint * (_interactable ? Lerp(Color::White, PressedTint, _depth) : DisabledTint);
    if (_depth != 0) {
        const float scale = LerpUnclamped(1.0f, PressedScale, _depth);
        const Transform aboutCenter{.Position = Center() * (1 - scale), .Scale = {scale, scale, 1}};
        look.Distortion = look.Distortion * Matrix::From(aboutCenter);
    }
}

void Button::OnEnable() {
    _depth = _depthSpeed = 0;
}

// On real time, because buttons work while the game is paused.
void Button::OnUpdate() {
    const float target = _pressed && _interactable ? 1 : 0;
    const float step = std::min(Time::UnscaledDelta(), LongestSpringStep);
    _depthSpeed += ((target - _depth) * SpringStiffness - _depthSpeed * SpringDamping) * step;
    _depth += _depthSpeed * step;
    if (std::abs(target - _depth) + std::abs(_depthSpeed * LongestSpringStep) < SpringAtRest) {
        _depth = target;
        _depthSpeed = 0;
    }
}

void Button::OnPointerDown(const Touch& /*touch*/) {
    _pressed = true;
}

void Button::OnDrag(const Touch& touch) {
    _pressed = Contains(touch.Position, ReleaseMargin);
}

void Button::OnPointerUp(const Touch& touch) {
    _pressed = false;
    if (_interactable && touch.Phase == TouchPhase::Ended && Contains(touch.Position, ReleaseMargin))
        Clicked.Emit();
}

} // namespace Halvik::Engine

/*
 * Touch start zeroes a clock that OnUpdate advances by frame time, and touch end runs the action
 * if less than 0.2 s was counted.
 */
#include "framework/input/tap_component.h"

namespace Halvik::InputSystem {

void TapComponent::Construct(Ref<InputSystem> inputSystem) {
    inputSystem->OnTouchStartEvent().Subscribe(*this, [this](const Touch&) {
        _isTouching = true;
        // Times each touch from zero, whatever an earlier one left in the counter.
        _elapsedTime = 0s;
    });
    inputSystem->OnTouchEndEvent().Subscribe(*this, [this](const Touch&) { TestTap(); });
}

void TapComponent::OnUpdate() {
    if (_isTouching)
        _elapsedTime += Seconds(Time::Delta());
}

void TapComponent::TestTap() {
    if (_elapsedTime >= THRESHOLD)
        return;
    // A copy, because the action may replace itself.
    if (const Callback action = _tapAction)
        action();
    _elapsedTime = 0s;
    _isTouching = false;
}

} // namespace Halvik::InputSystem

/*
 * Touch start stores a position and a time, and touch end judges the straight line from there. A
 * swipe has to be long enough and, on average, fast enough; its direction then raises at most one
 * event.
 */
#include "framework/input/swipe_detector.h"

namespace Halvik::InputSystem {

void SwipeDetector::Construct(Ref<InputSystem> inputSystem) {
    inputSystem->OnTouchStartEvent().Subscribe(*this, [this](const Touch& touch) {
        _startPos = touch.Position;
        _mouseDownTime = Time::Now();
    });
    inputSystem->OnTouchEndEvent().Subscribe(*this, [this](const Touch& touch) { TestSwipe(touch.Position); });
}

void SwipeDetector::TestSwipe(Vector2 endPos) {
    const Vector2 swipe = endPos - _startPos;
    const float distance = swipe.Length();
    // By default a swipe of 0.1 s must cover more than 150 units, while one of 0.02 s still needs
    // more than 60.
    if (distance <= _minDist || distance <= _minSpeed * (Time::Now() - _mouseDownTime).count())
        return;

    const auto points = [&](Vector2 direction) { return Angle(swipe, direction) < _maxAngleDiff; };
    if (points(Vector2::Left))
        _onSwipeLeft.Emit();
    else if (points(Vector2::Right))
        _onSwipeRight.Emit();
    else if (points(Vector2::Up))
        _onSwipeUp.Emit();
    else if (points(Vector2::Down))
        _onSwipeDown.Emit();
}

} // namespace Halvik::InputSystem

#pragma once

#include "framework/input/input_system.h"

namespace Halvik::InputSystem {

/// Tells a quick flick in one of four directions when the finger lifts.
class SwipeDetector : public TouchListener {
public:
    /// In degrees off the axis, screen units, and screen units per second.
    explicit SwipeDetector(float maxAngleDiff = 45, float minDist = 60, float minSpeed = 1500)
        : _maxAngleDiff(maxAngleDiff), _minDist(minDist), _minSpeed(minSpeed) {}

    void Construct(Ref<InputSystem> inputSystem) override;

    const Subject<>& OnSwipeUp() const { return _onSwipeUp; }
    const Subject<>& OnSwipeDown() const { return _onSwipeDown; }
    const Subject<>& OnSwipeLeft() const { return _onSwipeLeft; }
    const Subject<>& OnSwipeRight() const { return _onSwipeRight; }

private:
    void TestSwipe(Vector2 endPos);

    float _maxAngleDiff;
    float _minDist;
    float _minSpeed;
    Subject<> _onSwipeUp;
    Subject<> _onSwipeDown;
    Subject<> _onSwipeLeft;
    Subject<> _onSwipeRight;
    Vector2 _startPos;
    Seconds _mouseDownTime{};
};

} // namespace Halvik::InputSystem

#pragma once

#include "engine/time/seconds.h"

#include <cstdint>

namespace Halvik::Engine {

/// Turns readings of the outside clock into frames, game time and physics steps. Game code reads it through Time.
class FrameClock {
public:
    static constexpr Seconds LongestFrame = 0.25s;
    static constexpr float DefaultFixedStep = 1.0f / 60;

    Seconds Now{};
    Seconds RealNow{};
    float Delta = 0;
    float UnscaledDelta = 0;
    std::int64_t Frame = 0;
    float Scale = 1;
    float FixedStep = DefaultFixedStep;

    void Start(Seconds reading) { _lastReading = reading; }
    void BeginFrame(Seconds reading);
    /// True as often as physics steps are due in this frame.
    bool TakeStep();
    /// How far the frame lies between the last physics step and the next, from 0 to 1.
    float StepFraction() const;

private:
    Seconds _lastReading{};
    /// Counted in steps, not seconds, so that what is left over stays small when the step shrinks towards a pause.
    double _stepsDue = 0;
};

} // namespace Halvik::Engine

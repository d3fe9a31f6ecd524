/*
 * Measures frames and hands out physics steps. BeginFrame adds the frame's scaled time to a store
 * of due steps, TakeStep is meant to be repeated until it returns false, and StepFraction reads
 * what is left. The Time functions work on the current runtime's clock.
 */
#include "engine/time/frame_clock.h"

#include "engine/math/scalar.h"
#include "engine/runtime_local.h"
#include "engine/time/time.h"

namespace Halvik::Engine {

void FrameClock::BeginFrame(Seconds reading) {
    // A reading that goes backwards counts as no time, and a stall of 2 seconds as 0.25, which
    // limits the physics steps that follow: 15 at the default step and normal speed.
    const Seconds elapsed = Clamp(reading - _lastReading, Seconds::zero(), LongestFrame);
    const Seconds scaled = elapsed * Scale;
    _lastReading = reading;

    ++Frame;
    RealNow += elapsed;
    Now += scaled;
    UnscaledDelta = static_cast<float>(elapsed.count());
    Delta = static_cast<float>(scaled.count());
    if (FixedStep > 0)
        _stepsDue += scaled.count() / FixedStep;
}

bool FrameClock::TakeStep() {
    // Frames exactly one step long must get one step each, however the two lengths were rounded.
    constexpr double Slack = 1e-4;
    if (FixedStep <= 0 || _stepsDue < 1 - Slack)
        return false;
    // A store of 0.99995 pays for a step and is left at 0, not below it.
    _stepsDue = _stepsDue < 1 ? 0 : _stepsDue - 1;
    return true;
}

float FrameClock::StepFraction() const {
    return Clamp01(static_cast<float>(_stepsDue));
}

Seconds Time::Now() {
    return RuntimeLocal<FrameClock>().Now;
}

Seconds Time::RealNow() {
    return RuntimeLocal<FrameClock>().RealNow;
}

float Time::Delta() {
    return RuntimeLocal<FrameClock>().Delta;
}

float Time::UnscaledDelta() {
    return RuntimeLocal<FrameClock>().UnscaledDelta;
}

std::int64_t Time::Frame() {
    return RuntimeLocal<FrameClock>().Frame;
}

float Time::Scale() {
    return RuntimeLocal<FrameClock>().Scale;
}

void Time::SetScale(float scale) {
    RuntimeLocal<FrameClock>().Scale = scale > 0 ? scale : 0;
}

float Time::FixedStep() {
    return RuntimeLocal<FrameClock>().FixedStep;
}

void Time::SetFixedStep(float step) {
    RuntimeLocal<FrameClock>().FixedStep = step;
}

} // namespace Halvik::Engine

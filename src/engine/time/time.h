#pragma once

#include "engine/time/seconds.h"

#include <cstdint>

/// The running frame's time. Game time follows the time scale and real time does not; both count from the start of
/// the runtime and stand still within a frame. The float values are seconds, ready for arithmetic with speeds.
namespace Halvik::Engine::Time {

Seconds Now();
Seconds RealNow();
float Delta();
float UnscaledDelta();
std::int64_t Frame();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// The game time that one physics step covers.
float FixedStep();
void SetFixedStep(float step);

} // namespace Halvik::Engine::Time

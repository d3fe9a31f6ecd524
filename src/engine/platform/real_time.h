#pragma once

#include "engine/time/seconds.h"

#include <cstdint>

namespace Halvik::Engine {

class Runtime;

/// The machine's steady clock.
Seconds ReadRealClock();

/// Different in every run.
std::uint64_t DrawRealSeed();

/// Runs frames at the runtime's target rate until it quits, sleeping away whatever the display does not make it wait.
/// Then it logs the rate it reached.
void RunInRealTime(Runtime& runtime);

} // namespace Halvik::Engine

#pragma once

#include "engine/namespace.h"

/// What the runtime calls to drive the 2D physics.
namespace Halvik::Engine::Simulation {

/// Moves the bodies on by that many seconds, then delivers the contacts.
void Step(float seconds);
/// Has the bodies drawn that far, from 0 to 1, between their last two steps.
void Interpolate(float fraction);

} // namespace Halvik::Engine::Simulation

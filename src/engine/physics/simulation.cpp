/*
 * Forwards steps to the physics world and hands the drawing fraction to each body the world lists.
 */
#include "engine/physics/simulation.h"

#include "engine/physics/detail/world.h"

namespace Halvik::Engine::Simulation {

void Step(float seconds) {
    Detail::World::Get().Step(seconds);
}

void Interpolate(float fraction) {
    for (Detail::Body* body : Detail::World::Get().Bodies())
        body->Interpolate(fraction);
}

} // namespace Halvik::Engine::Simulation

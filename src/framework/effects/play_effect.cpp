/*
 * Puts a copy of the effect at the position and schedules its removal; passing nullopt as the
 * lifetime selects the particle system's own duration.
 */
#include "framework/effects/play_effect.h"

#include "engine/render/particle_system.h"

namespace Halvik::Vexlings {

void PlayEffect(const Template<ParticleSystem>& effect, Vector3 position, std::optional<Seconds> lifetime) {
    if (!effect)
        return;
    const ParticleSystem& playing = effect.Instantiate({.Position = position});
    playing.Object().DestroyAfter(lifetime.value_or(playing.Duration()));
}

} // namespace Halvik::Vexlings

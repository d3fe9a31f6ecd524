#pragma once

#include "engine/scene/template.h"

namespace Halvik::Engine {
class ParticleSystem;
}

namespace Halvik::Vexlings {

/// Long enough for any burst to be over.
inline constexpr Seconds UsualEffectLifetime = 3s;

/// Plays the effect, if there is one, and removes it after the lifetime or, without one, when it has run its course.
void PlayEffect(const Template<ParticleSystem>& effect, Vector3 position,
                std::optional<Seconds> lifetime = UsualEffectLifetime);

} // namespace Halvik::Vexlings

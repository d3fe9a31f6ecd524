#pragma once

#include "engine/scene/scene_object.h"

namespace Halvik::Vexlings::Explosion {

/// The most colliders that one cast of a blast reaches.
inline constexpr int MaxHits = 64;

/// A round blast with the same damage all over its range. The two flags spare bodies tagged as the player.
void Explode(Vector3 pos, float range, float force, float damage, bool ignorePlayerDamage, bool ignorePlayerExplosion);

/// What any blast does to one object, as far as it is open to it: the push away from the point, the fall flag, and
/// then the damage. An empty force or damage leaves that step out.
void Strike(const SceneObject& target, Vector2 point, std::optional<float> force, std::optional<float> damage);

} // namespace Halvik::Vexlings::Explosion

#pragma once

#include "engine/math/rect.h"
#include "engine/scene/scene.h"
#include "match/levels/drop_spawner.h"
#include "scenes/content/effects.h"

namespace Halvik::Vexlings {

/// A gift on a parachute.
Template<SkillDrop> SkillDropTemplate(const Effects& effects);

/// The spawner with its camera and the area in the sky that drops start in, bound in the scene for the lessons of a
/// level to find.
DropSpawner& BuildDropSpawner(Scene& scene, const Effects& effects, const Rect& area);

} // namespace Halvik::Vexlings

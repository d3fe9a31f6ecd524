#pragma once

#include "engine/scene/scene.h"
#include "match/levels/drop_spawner.h"
#include "scenes/content/effects.h"

namespace Halvik::Vexlings {

/// A gift on a parachute.
Template<SkillDrop> SkillDropTemplate(const Effects& effects);

/// The spawner with its camera and its area in the sky, bound in the scene for the lessons of a level to find.
DropSpawner& BuildDropSpawner(Scene& scene, const Effects& effects);

} // namespace Halvik::Vexlings

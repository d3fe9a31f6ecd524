#pragma once

#include "scenes/content/effects.h"
#include "scenes/scenery/backdrop.h"

namespace Halvik::Vexlings {

/// The scenery behind the menu, with its camera: two wizards on their towers who trade spells for ever.
void BuildMenuStage(Scene& scene, const Sky& sky, const Effects& effects);

} // namespace Halvik::Vexlings

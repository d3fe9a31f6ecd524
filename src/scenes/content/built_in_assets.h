#pragma once

#include "engine/namespace.h"

namespace Halvik::Vexlings {

class Effects;

/// Throws a ContentError when a picture or effect is missing or broken that the builders name in code. They would come
/// upon it only in the middle of play.
void CheckBuiltInAssets(const Effects& effects);

} // namespace Halvik::Vexlings

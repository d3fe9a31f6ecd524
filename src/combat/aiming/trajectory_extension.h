#pragma once

#include "engine/math/vector.h"

#include <array>

namespace Halvik::Vexlings {

/// Solves launches.
namespace TrajectoryExtension {

/// The two velocities of that speed which hit the target: the flat arc, then the high one. For a target out of reach
/// both go towards it at 45 degrees.
std::array<Vector3, 2> HitTargetBySpeed(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase,
                                        float launchSpeed);
/// The part of a displacement across gravity.
Vector3 GetHorizontalVector(Vector3 AtoB, Vector3 gravityBase);
/// The part of a displacement along gravity.
Vector3 GetVerticalVector(Vector3 AtoB, Vector3 gravityBase);

} // namespace TrajectoryExtension

} // namespace Halvik::Vexlings

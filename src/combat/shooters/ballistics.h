#pragma once

#include "engine/math/vector.h"
#include "engine/scene/layer.h"

#include <span>
#include <vector>

/// Paths and launch angles of things that are thrown.
namespace Halvik::Vexlings::Ballistics {

/// Steps a flight until it meets terrain or the time is up, writing the points over the front of the list, which grows
/// as needed. Returns how many it wrote.
int GetBallisticPath(std::vector<Vector3>& list, Vector3 startPos, Vector3 forward, float velocity, Vector3 gravity,
                     float timeResolution, float maxTime);

/// The flat arc's pitch in degrees, negative upwards. False, with -45, when the end is out of reach.
bool CalculateTrajectory(Vector3 start, Vector3 end, float muzzleVelocity, float& angle);

/// Whether the arc is clear of everything in space, on whichever layer.
bool CheckBallisticPath(std::span<const Vector3> arc, LayerMask lm);

/// On level ground.
float CalculateMaxRange(float muzzleVelocity);

/// The seconds until a shot is back at the height it left from. The angle is in radians.
float GetTimeOfFlight(float vel, float angle, float height);

} // namespace Halvik::Vexlings::Ballistics

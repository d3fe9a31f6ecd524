/*
 * Computes thrown flights in two ways: by stepping a path point by point, and by closed formulas
 * for pitch, range and duration. The functions keep no state, and read gravity from the physics
 * engines unless it is passed in. The formulas expect gravity's y to be negative.
 */
#include "combat/shooters/ballistics.h"

#include "contracts/layers.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/physics_3d.h"

#include <algorithm>
#include <stdexcept>

namespace Halvik::Vexlings {
namespace {

// On level ground, 45 degrees upwards carries farthest.
constexpr float FarthestPitch = -45;

} // namespace

int Ballistics::GetBallisticPath(std::vector<Vector3>& list, Vector3 startPos, Vector3 forward, float velocity,
                                 Vector3 gravity, float timeResolution, float maxTime) {
    // Without a positive step, time would never reach maxTime. When maxTime is not positive the
    // loop does not run, so the step does not matter.
    if (timeResolution <= 0 && maxTime > 0)
        throw std::invalid_argument("A path needs a time resolution above 0");

    Vector3 position = startPos;
    Vector3 motion = forward * velocity;
    std::size_t count = 0;
    for (float time = 0; time < maxTime; time += timeResolution) {
        if (count > 0 && Physics2D::LineCast(position.XY(), list[count - 1].XY(), {Layers::Terrain}))
            break;
        // Old points beyond the returned count stay in the list, so callers must go by the count
        // and not by the list's size.
        if (count == list.size())
            list.emplace_back();
        list[count++] = position;
        // Position moves before gravity changes the motion. From (0, 0) at (10, 10), with gravity
        // -10 and a step of 0.1, the points are (1, 1) and then (2, 1.9).
        position += motion * timeResolution;
        motion += gravity * timeResolution;
    }
    return static_cast<int>(count);
}

bool Ballistics::CalculateTrajectory(Vector3 start, Vector3 end, float muzzleVelocity, float& angle) {
    const Vector3 way = end - start;
    const float distance = std::hypot(way.x, way.z);
    const float g = Physics3D::Gravity().y;
    const float speed2 = muzzleVelocity * muzzleVelocity;
    const float discriminant = speed2 * speed2 + g * (2 * speed2 * way.y - g * distance * distance);

    const bool inReach = discriminant >= 0;
    // At speed 10 and gravity -10, a level target 5 away gives a discriminant of 7500 and a pitch
    // of -15; at 10 away they are 0 and -45.
    angle = inReach ? -std::atan2(-g * distance, speed2 + std::sqrt(discriminant)) * RadToDeg : FarthestPitch;
    return inReach;
}

bool Ballistics::CheckBallisticPath(std::span<const Vector3> arc, LayerMask /*lm*/) {
    const auto blocked = [](Vector3 from, Vector3 to) { return Physics3D::LineCast(from, to).has_value(); };
    // Tests neighbouring points as pairs, so an arc of fewer than two points counts as clear.
    return std::ranges::adjacent_find(arc, blocked) == arc.end();
}

float Ballistics::CalculateMaxRange(float muzzleVelocity) {
    return muzzleVelocity * muzzleVelocity / -Physics3D::Gravity().y;
}

// Speed 10 at pi/6 under a gravity of -10 takes 1 second.
float Ballistics::GetTimeOfFlight(float vel, float angle, float /*height*/) {
    return -2 * vel * std::sin(angle) / Physics2D::Gravity().y;
}

} // namespace Halvik::Vexlings

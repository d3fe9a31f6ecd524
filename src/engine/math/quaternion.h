#pragma once

#include "engine/math/vector.h"

namespace Halvik::Engine {

/// A rotation in space; none by default. Angles are in degrees.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// A counter-clockwise turn in the plane.
    static Quaternion AboutZ(float degrees);
    /// Turns +z into the given direction, upright. No rotation for a zero direction.
    static Quaternion LookRotation(Vector3 forward);
    /// Normalised linear interpolation along the shorter way; t is clamped.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// About x, y and z, each from 0 to 360, applied in the order z, x, y.
    Vector3 EulerAngles() const;

    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion rotation, Vector3 v);
    friend constexpr bool operator==(Quaternion, Quaternion) = default;
};

} // namespace Halvik::Engine

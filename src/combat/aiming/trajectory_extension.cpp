/*
 * Finds the launch angles for a fixed speed by splitting the way to the target into parts across
 * and along gravity, then solving the quadratic for the angle's tangent.
 */
#include "combat/aiming/trajectory_extension.h"

#include <limits>

namespace Halvik::Vexlings {
namespace {

Vector3 Project(Vector3 v, Vector3 onto) {
    const float sqrLength = onto.SqrLength();
    // Only a squared length of zero is below the smallest float, so this guards the division
    // alone.
    return sqrLength < std::numeric_limits<float>::denorm_min() ? Vector3::Zero : onto * (Dot(v, onto) / sqrLength);
}

} // namespace

Vector3 TrajectoryExtension::GetHorizontalVector(Vector3 AtoB, Vector3 gravityBase) {
    // The double cross product points across gravity, in the plane of gravity and the
    // displacement. It is zero for a displacement along gravity, which Project turns into a zero
    // result.
    return Project(AtoB, Cross(gravityBase, Cross(AtoB, gravityBase)));
}

Vector3 TrajectoryExtension::GetVerticalVector(Vector3 AtoB, Vector3 gravityBase) {
    return Project(AtoB, gravityBase);
}

std::array<Vector3, 2> TrajectoryExtension::HitTargetBySpeed(Vector3 startPosition, Vector3 targetPosition,
                                                             Vector3 gravityBase, float launchSpeed) {
    const Vector3 AtoB = targetPosition - startPosition;
    const Vector3 horizontal = GetHorizontalVector(AtoB, gravityBase);
    const Vector3 up = -gravityBase.Normalized();
    const auto launchAt = [&](float radians) {
        return (horizontal.Normalized() * std::cos(radians) + up * std::sin(radians)) * launchSpeed;
    };

    const float x = horizontal.Length();
    const float y = Dot(GetVerticalVector(AtoB, gravityBase), up);
    const float g = gravityBase.Length();
    const float speed2 = launchSpeed * launchSpeed;
    // Negative when the target is out of reach. With speed 10, gravity 10, x = 6 and y = 0 it is
    // 6400, so the root is 80 and the angles are about 18.4 and 71.6 degrees.
    const float discriminant = speed2 * speed2 - g * (g * x * x + 2 * y * speed2);
    if (discriminant < 0)
        return {launchAt(Pi / 4), launchAt(Pi / 4)};

    const float root = std::sqrt(discriminant);
    return {launchAt(std::atan2(speed2 - root, g * x)), launchAt(std::atan2(speed2 + root, g * x))};
}

} // namespace Halvik::Vexlings

#include "engine/math/quaternion.h"

#include "engine/math/glm_bridge.h"

namespace Halvik::Engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    return FromGlm(glm::angleAxis(degrees * DegToRad, ToGlm(axis.Normalized())));
}

Quaternion Quaternion::AboutZ(float degrees) {
    const float half = degrees * DegToRad / 2;
    return {0, 0, std::sin(half), std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward) {
    const Vector3 direction = forward.Normalized();
    if (direction == Vector3::Zero)
        return {};
    const bool vertical = Cross(direction, Vector3::Up) == Vector3::Zero;
    return FromGlm(glm::quatLookAtLH(ToGlm(direction), ToGlm(vertical ? Vector3::Forward : Vector3::Up)));
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    const glm::quat start = ToGlm(from);
    const glm::quat end = glm::dot(start, ToGlm(to)) < 0 ? -ToGlm(to) : ToGlm(to);
    return FromGlm(glm::normalize(glm::lerp(start, end, Clamp01(t))));
}

Vector3 Quaternion::EulerAngles() const {
    const glm::mat3 m = glm::mat3_cast(ToGlm(*this));
    const auto degrees = [](float radians) { return std::fmod(radians * RadToDeg + 360, 360.0f); };
    return {degrees(std::asin(Clamp(-m[2][1], -1.0f, 1.0f))), degrees(std::atan2(m[2][0], m[2][2])),
            degrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return FromGlm(ToGlm(a) * ToGlm(b));
}

Vector3 operator*(Quaternion rotation, Vector3 v) {
    return FromGlm(ToGlm(rotation) * ToGlm(v));
}

} // namespace Halvik::Engine

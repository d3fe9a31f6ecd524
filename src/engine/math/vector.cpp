#include "engine/math/vector.h"

namespace Halvik::Engine {

float Angle(Vector2 from, Vector2 to) {
    constexpr float ShortestProduct = 1e-15f;
    const float lengths = std::sqrt(from.SqrLength() * to.SqrLength());
    if (lengths < ShortestProduct)
        return 0;
    return std::acos(Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * RadToDeg;
}

float SignedAngle(Vector2 from, Vector2 to) {
    return Cross(from, to) >= 0 ? Angle(from, to) : -Angle(from, to);
}

float Heading(Vector2 direction) {
    return std::atan2(direction.y, direction.x) * RadToDeg;
}

Vector2 Rotated(Vector2 v, float degrees) {
    const float sin = std::sin(degrees * DegToRad);
    const float cos = std::cos(degrees * DegToRad);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

} // namespace Halvik::Engine

#pragma once

#include "engine/math/scalar.h"

#include <concepts>

namespace Halvik::Engine {

/// A vector no longer than this has no direction.
inline constexpr float ShortestDirection = 1e-5f;
/// Two vectors whose difference has a smaller squared length are equal.
inline constexpr float VectorTolerance = 9.9999994e-11f;

/// A point or direction in the plane, y up.
struct Vector2 {
    float x = 0;
    float y = 0;

    static const Vector2 Zero, One, Up, Down, Left, Right;

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vector2 Normalized() const {
        const float length = Length();
        return length > ShortestDirection ? *this / length : Vector2{};
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float k) { return {v.x * k, v.y * k}; }
    friend constexpr Vector2 operator*(float k, Vector2 v) { return v * k; }
    friend constexpr Vector2 operator/(Vector2 v, float k) { return {v.x / k, v.y / k}; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrLength() < VectorTolerance; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float k) { return *this = *this * k; }
};

inline constexpr Vector2 Vector2::Zero{0, 0}, Vector2::One{1, 1}, Vector2::Up{0, 1}, Vector2::Down{0, -1},
    Vector2::Left{-1, 0}, Vector2::Right{1, 0};

/// A point or direction in space. The viewer looks along +z, so a lower z is nearer.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static const Vector3 Zero, One, Up, Down, Right, Forward;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    /// The plane is z = 0, so its points convert freely; going back takes XY().
    constexpr Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vector3 Normalized() const {
        const float length = Length();
        return length > ShortestDirection ? *this / length : Vector3{};
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }
    friend constexpr Vector3 operator*(float k, Vector3 v) { return v * k; }
    friend constexpr Vector3 operator/(Vector3 v, float k) { return {v.x / k, v.y / k, v.z / k}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrLength() < VectorTolerance; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float k) { return *this = *this * k; }
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0}, Vector3::One{1, 1, 1}, Vector3::Up{0, 1, 0}, Vector3::Down{0, -1, 0},
    Vector3::Right{1, 0, 0}, Vector3::Forward{0, 0, 1};

struct Vector2Int {
    int x = 0;
    int y = 0;

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
};

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr bool operator==(Vector3Int, Vector3Int) = default;
};

template <class T>
concept FloatVector = std::same_as<T, Vector2> || std::same_as<T, Vector3>;

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The product taken axis by axis.
constexpr Vector2 Scaled(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

constexpr Vector3 Scaled(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

template <FloatVector V>
float Distance(V a, V b) {
    return (a - b).Length();
}

template <FloatVector V>
V ClampLength(V v, float maxLength) {
    const float length = v.Length();
    return length > maxLength ? v * (maxLength / length) : v;
}

template <FloatVector V>
V MoveTowards(V from, V to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// In degrees, from 0 to 180; 0 when either vector has no length.
float Angle(Vector2 from, Vector2 to);
/// In degrees, positive counter-clockwise.
float SignedAngle(Vector2 from, Vector2 to);
/// The angle from the x axis in degrees, positive counter-clockwise.
float Heading(Vector2 direction);
/// Turned counter-clockwise.
Vector2 Rotated(Vector2 v, float degrees);

} // namespace Halvik::Engine

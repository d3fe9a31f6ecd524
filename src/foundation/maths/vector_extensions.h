#pragma once

#include "engine/math/rect.h"
#include "foundation/maths/replacement.h"

#include <cstdint>
#include <utility>

/// Conversions and one-step changes of vectors. Each returns a new value.
namespace Halvik::Utils::VectorExtensions {

using IntPair = std::pair<int, int>;

/// X, Y and Z replace one component of any kind of vector, by a value or by a function of the old one.
template <class Vector, ReplacementFor<decltype(Vector::x)> Replacement>
constexpr Vector X(Vector src, Replacement replacement) {
    return Replaced(src, &Vector::x, replacement);
}

template <class Vector, ReplacementFor<decltype(Vector::y)> Replacement>
constexpr Vector Y(Vector src, Replacement replacement) {
    return Replaced(src, &Vector::y, replacement);
}

constexpr Vector3 Z(Vector3 src, ReplacementFor<float> auto replacement) {
    return Replaced(src, &Vector3::z, replacement);
}

constexpr IntPair X(IntPair src, std::invocable<int> auto op) {
    return {op(src.first), src.second};
}

constexpr IntPair Y(IntPair src, std::invocable<int> auto op) {
    return {src.first, op(src.second)};
}

Vector3 ToV3(Vector2 src);
/// The same number on every axis.
Vector3 ToV3(float src);
Vector3 ToV3(IntPair t2);
/// The same number on x and y.
Vector3 ToV2(float src);
Vector2 ToV2(std::pair<float, float> t);

/// These move between the upright plane and the ground plane, and drop the third component.
Vector3 XYtoXZ(Vector3 src);
Vector2 XZtoXY(Vector3 src);
Vector3 ToXZV3(IntPair t2);

Vector3 ToXVector3(float src);
Vector3 ToYVector3(float src);
Vector3 ToZVector3(float src);
Vector2 ToXVector2(float src);
Vector2 ToYVector2(float src);

/// A half goes to the even neighbour.
Vector3Int RoundToInt(Vector3 v);
Vector2Int RoundToInt(Vector2 v);
Vector3 ToVector3(Vector3Int v);
Vector2 ToVector2(Vector2Int v);

/// Counter-clockwise.
Vector2 Rotate(Vector2 v, float degrees);
/// Turned by an angle from the engine's random source.
Vector2 RandomDirection(Vector2 v);
/// The sums wrap round.
Vector2Int AddTuple(Vector2Int v, IntPair t);
/// The smallest rectangle that holds both.
Rect Encapsulate(const Rect& rect, Vector2 v);

/// Throws for a negative component.
std::uint64_t ElegantPair(Vector2Int v);
/// Components of 2^31 and above come out negative.
Vector2Int ElegantReverse(std::uint64_t z);

} // namespace Halvik::Utils::VectorExtensions

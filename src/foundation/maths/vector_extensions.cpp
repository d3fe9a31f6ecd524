#include "foundation/maths/vector_extensions.h"

#include "engine/random/random.h"
#include "foundation/maths/vector_utils.h"

#include <algorithm>
#include <stdexcept>

namespace Halvik::Utils::VectorExtensions {
namespace {

constexpr float FullTurn = 360;

int Nearest(double value) {
    return static_cast<int>(std::lrint(value));
}

int WrappingSum(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

} // namespace

Vector3 ToV3(Vector2 src) {
    return {src.x, src.y, 0};
}

Vector3 ToV3(float src) {
    return {src, src, src};
}

Vector3 ToV3(IntPair t2) {
    return ToVector3({t2.first, t2.second, 0});
}

Vector3 ToV2(float src) {
    return {src, src, 0};
}

Vector2 ToV2(std::pair<float, float> t) {
    return {t.first, t.second};
}

Vector3 XYtoXZ(Vector3 src) {
    return {src.x, 0, src.y};
}

Vector2 XZtoXY(Vector3 src) {
    return {src.x, src.z};
}

Vector3 ToXZV3(IntPair t2) {
    return XYtoXZ(ToV3(t2));
}

Vector3 ToXVector3(float src) {
    return {src, 0, 0};
}

Vector3 ToYVector3(float src) {
    return {0, src, 0};
}

Vector3 ToZVector3(float src) {
    return {0, 0, src};
}

Vector2 ToXVector2(float src) {
    return {src, 0};
}

Vector2 ToYVector2(float src) {
    return {0, src};
}

Vector3Int RoundToInt(Vector3 v) {
    return {Nearest(v.x), Nearest(v.y), Nearest(v.z)};
}

Vector2Int RoundToInt(Vector2 v) {
    return {Nearest(v.x), Nearest(v.y)};
}

Vector3 ToVector3(Vector3Int v) {
    return {ToVector2({v.x, v.y}), static_cast<float>(v.z)};
}

Vector2 ToVector2(Vector2Int v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

Vector2 Rotate(Vector2 v, float degrees) {
    return Rotated(v, degrees);
}

Vector2 RandomDirection(Vector2 v) {
    return Rotate(v, Random().Range(0, FullTurn));
}

Vector2Int AddTuple(Vector2Int v, IntPair t) {
    return {WrappingSum(v.x, t.first), WrappingSum(v.y, t.second)};
}

Rect Encapsulate(const Rect& rect, Vector2 v) {
    return Rect::FromCorners({std::min(rect.x, v.x), std::min(rect.y, v.y)},
                             {std::max(rect.Max().x, v.x), std::max(rect.Max().y, v.y)});
}

std::uint64_t ElegantPair(Vector2Int v) {
    if (v.x < 0 || v.y < 0)
        throw std::overflow_error("A negative component cannot be paired");
    return VectorUtils::ElegantPair(static_cast<std::uint32_t>(v.x), static_cast<std::uint32_t>(v.y));
}

Vector2Int ElegantReverse(std::uint64_t z) {
    const auto [x, y] = VectorUtils::ElegantReverse(z);
    return {static_cast<int>(x), static_cast<int>(y)};
}

} // namespace Halvik::Utils::VectorExtensions

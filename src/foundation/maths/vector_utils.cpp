#include "foundation/maths/vector_utils.h"

#include "engine/random/random.h"
#include "foundation/maths/vector_extensions.h"

#include <algorithm>
#include <limits>

namespace Halvik::Utils::VectorUtils {
namespace {

/// From the middle of a grid to its outermost cells.
Vector2 HalfSpan(int x, int y) {
    return (VectorExtensions::ToVector2({x, y}) - Vector2::One) / 2;
}

// A double rounds the largest inputs up to 2^64, whose root no longer squares within 64 bits.
std::uint64_t WholeRoot(std::uint64_t z) {
    const auto estimate = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(z)));
    const auto root = std::min<std::uint64_t>(estimate, std::numeric_limits<std::uint32_t>::max());
    return root * root > z ? root - 1 : root;
}

} // namespace

Vector3 Construct(const std::function<float()>& f) {
    return {f(), f(), f()};
}

Vector3 RandomVector(float min, float max) {
    return Construct([=] { return Random().Range(min, max); });
}

Vector3 RandomVector(float max) {
    return RandomVector(-max, max);
}

Enumerable<Vector2Int> Grid(int x, int y) {
    return Enumerable<Vector2Int>([=]() -> Coroutine<Vector2Int> {
        for (int ix = 0; ix < x; ++ix) {
            for (int iy = 0; iy < y; ++iy)
                co_yield Vector2Int{ix, iy};
        }
    });
}

Enumerable<Vector2> OffsetGrid(int x, int y) {
    const auto center = [half = HalfSpan(x, y)](Vector2Int cell) { return VectorExtensions::ToVector2(cell) - half; };
    return AsEnumerable(Grid(x, y) | std::views::transform(center));
}

Enumerable<Vector2> OffsetNormalGrid(int x, int y) {
    const auto normalize = [half = HalfSpan(x, y)](Vector2 point) {
        return Vector2{half.x > 0 ? point.x / half.x : 0, half.y > 0 ? point.y / half.y : 0};
    };
    return AsEnumerable(OffsetGrid(x, y) | std::views::transform(normalize));
}

std::uint64_t ElegantPair(std::uint32_t a, std::uint32_t b) {
    return a < b ? std::uint64_t{b} * b + a : std::uint64_t{a} * a + a + b;
}

std::array<std::uint32_t, 2> ElegantReverse(std::uint64_t z) {
    const std::uint64_t root = WholeRoot(z);
    const std::uint64_t rest = z - root * root;
    const auto larger = static_cast<std::uint32_t>(root);
    if (rest < root)
        return {static_cast<std::uint32_t>(rest), larger};
    return {larger, static_cast<std::uint32_t>(rest - root)};
}

} // namespace Halvik::Utils::VectorUtils

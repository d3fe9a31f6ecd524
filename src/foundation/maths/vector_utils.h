#pragma once

#include "engine/math/vector.h"
#include "foundation/sequences/enumerable.h"

#include <array>
#include <cstdint>

/// Makers of vectors and grids of them, and a pairing of two numbers into one.
namespace Halvik::Utils::VectorUtils {

/// Calls `f` for x, y and z, in that order.
Vector3 Construct(const std::function<float()>& f);

/// Each component from the engine's random source, both ends included.
Vector3 RandomVector(float min, float max);
Vector3 RandomVector(float max);

/// The cells of a grid of x by y, column by column.
Enumerable<Vector2Int> Grid(int x, int y);
/// The same cells, centred on the origin.
Enumerable<Vector2> OffsetGrid(int x, int y);
/// The centred cells, scaled so that the outermost lie at -1 and 1. A single row or column lies at 0.
Enumerable<Vector2> OffsetNormalGrid(int x, int y);

/// Szudzik's pairing: a different number for every pair.
std::uint64_t ElegantPair(std::uint32_t a, std::uint32_t b);
std::array<std::uint32_t, 2> ElegantReverse(std::uint64_t z);

} // namespace Halvik::Utils::VectorUtils

/*
 * Derives integers, fractions and points from one 64-bit state that NextBits moves on. The other
 * draws go through it, so the order of calls decides which numbers each caller gets.
 */
#include "engine/random/random.h"

#include "engine/runtime.h"

#include <limits>

namespace Halvik::Engine {

RandomGenerator::RandomGenerator() : _state(Runtime::Current().NextSeed()) {}

// SplitMix64.
std::uint64_t RandomGenerator::NextBits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    return bits ^ (bits >> 31U);
}

int RandomGenerator::Next() {
    return Next(std::numeric_limits<int>::max());
}

int RandomGenerator::Next(int min, int max) {
    // An empty range draws nothing, so the sequence stays where it was.
    if (max <= min)
        return min;
    // Counted in 64 bits, as the difference can overflow an int: from -2147483648 to 2147483647 it
    // is 4294967295.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

double RandomGenerator::NextDouble() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 -
    // 2^-53.
    return static_cast<double>(NextBits() >> 11U) * 0x1p-53;
}

float RandomGenerator::Range(float min, float max) {
    // NextDouble stays below 1, but rounding to float can still reach max.
    return static_cast<float>(min + (double{max} - min) * NextDouble());
}

Vector2 RandomGenerator::InsideUnitCircle() {
    // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
    // gives radius 0.5, which encloses a quarter of the circle. A statement of its own fixes the
    // radius as the first of the two draws.
    const float radius = std::sqrt(Range(0, 1));
    return Rotated({radius, 0}, Range(0, 360));
}

RandomGenerator& Random() {
    return RuntimeLocal<RandomGenerator>();
}

} // namespace Halvik::Engine

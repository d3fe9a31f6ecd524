#pragma once

#include "engine/math/vector.h"

#include <cstdint>

namespace Halvik::Engine {

/// A uniform pseudo-random sequence that is the same for a seed on every machine.
class RandomGenerator {
public:
    /// Seeded from the runtime's seed source.
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    /// From 0 to 2147483646.
    int Next();
    /// From 0 to max - 1.
    int Next(int max) { return Next(0, max); }
    /// From min to max - 1; min when the range is empty.
    int Next(int min, int max);
    /// From 0 up to, but without, 1.
    double NextDouble();
    /// From min to max, both included.
    float Range(float min, float max);
    Vector2 InsideUnitCircle();
    std::uint64_t NextBits();

private:
    std::uint64_t _state;
};

/// The engine's random source.
RandomGenerator& Random();

} // namespace Halvik::Engine

#pragma once

#include "engine/random/random.h"

namespace Halvik::Utils {
namespace RandomUtils {

/// The generator of these operations; nothing else draws from it.
RandomGenerator& Generator();

bool CoinFlip();

} // namespace RandomUtils

namespace RandomExtensions {

float NextFloat(RandomGenerator& rand, float max);
float NextFloat(RandomGenerator& rand, float min, float max);

} // namespace RandomExtensions
} // namespace Halvik::Utils

#include "foundation/random_utils.h"

#include "engine/runtime_local.h"

namespace Halvik::Utils {

RandomGenerator& RandomUtils::Generator() {
    struct UtilityGenerator : RandomGenerator {};
    return RuntimeLocal<UtilityGenerator>();
}

bool RandomUtils::CoinFlip() {
    constexpr int Outcomes = 10;
    return Generator().Next(0, Outcomes) >= Outcomes / 2;
}

float RandomExtensions::NextFloat(RandomGenerator& rand, float max) {
    return NextFloat(rand, 0, max);
}

float RandomExtensions::NextFloat(RandomGenerator& rand, float min, float max) {
    return (max - min) * static_cast<float>(rand.NextDouble()) + min;
}

} // namespace Halvik::Utils

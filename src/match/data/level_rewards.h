#pragma once

#include <vector>

namespace Halvik::Vexlings {

/// The coins for each level of a world.
struct LevelRewards {
    std::vector<float> CoinReward{};
};

/// The experience that each character level takes.
struct XpData {
    std::vector<float> LevelExperience{};
};

} // namespace Halvik::Vexlings

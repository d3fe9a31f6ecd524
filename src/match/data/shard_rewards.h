#pragma once

#include "match/data/weapon_data.h"

namespace Halvik::Vexlings {

/// Some shards of one spell.
struct ShardReward {
    std::shared_ptr<const WeaponData> SpellShardData{};
    int AmountGranted = 0;
};

/// What one chest holds, by the place reached.
struct ShardTiers {
    /// As many as the chest screen has room for.
    static constexpr std::size_t MostRewards = 9;

    std::vector<ShardReward> FirstPlace{};
    std::vector<ShardReward> SecondPlace{};
    std::vector<ShardReward> ThirdPlace{};
};

/// The chests in the order they are won. The last one repeats.
struct ShardRewards {
    std::vector<Vexlings::ShardTiers> ShardTiers{};
};

/// A kind of asset reserved for what a shard has of its own.
struct SpellShardData {};

} // namespace Halvik::Vexlings

#pragma once

#include "match/data/ability_data.h"
#include "match/data/all_spells.h"
#include "match/data/character_data.h"
#include "match/data/permanent_upgrades_data.h"
#include "match/data/shard_rewards.h"
#include "match/data/stat_data_base.h"

// The numbers of characters and of what they can gain. Each function throws a ContentError for a bad file.
namespace Halvik::Vexlings {

struct Characters {
    std::shared_ptr<const CharacterData> Wizard{};
    std::shared_ptr<const CharacterData> Computer{};
    /// How near a computer character comes to a waypoint of its path before it makes for the next.
    float WaypointReach = 0;
};

/// Reads characters.json.
Characters LoadCharacters();
/// Reads stats.json, which must define every UpgradeID once.
std::shared_ptr<const StatDataBase> LoadStats();
/// Reads abilities.json, whose stats must be in the database.
std::shared_ptr<const AbilityUpgradeList> LoadAbilities(const StatDataBase& stats);
/// Reads upgrades.json.
std::shared_ptr<const PermanentUpgradesData> LoadUpgrades();
/// Reads rewards.json, whose spells must be in the catalogue.
std::shared_ptr<const ShardRewards> LoadRewards(const AllSpells& spells);

} // namespace Halvik::Vexlings

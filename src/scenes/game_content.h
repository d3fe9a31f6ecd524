#pragma once

#include "match/data/ability_data.h"
#include "match/data/world_data.h"
#include "scenes/backdrop.h"
#include "scenes/effects.h"
#include "scenes/progression_content.h"
#include "scenes/settings_content.h"

namespace Halvik::Vexlings {

/// Everything under the content folder, parsed once and checked. Each topic has a loader of its own.
struct GameContent {
    Vexlings::Skies Skies{};
    GameSettings Settings{};
    Vexlings::Effects Effects{};

    Vexlings::Characters Characters{};
    std::shared_ptr<const StatDataBase> Stats{};
    std::shared_ptr<const PermanentUpgradesData> Upgrades{};
    std::shared_ptr<const AbilityUpgradeList> Abilities{};

    /// The spells that have a card.
    std::shared_ptr<const AllSpells> Spells{};
    /// Those that every player owns from the start.
    std::vector<std::shared_ptr<const WeaponData>> InitialSpells{};
    std::shared_ptr<const ShardRewards> Rewards{};

    std::shared_ptr<const WorldData> TutorialLevels{};
    std::shared_ptr<const WorldData> MultiplayerLevels{};

    /// Throws a ContentError for the first thing that is wrong.
    static GameContent Load();
};

} // namespace Halvik::Vexlings

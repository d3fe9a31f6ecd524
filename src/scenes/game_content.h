#pragma once

#include "match/data/ability_data.h"
#include "match/data/world_data.h"
#include "scenes/backdrop.h"
#include "scenes/character_templates.h"
#include "scenes/effects.h"
#include "scenes/progression_content.h"
#include "scenes/settings_content.h"
#include "scenes/spell_content.h"
#include "scenes/tile_set.h"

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

    SpellBook Book{};
    /// The book's deck, as the inventories take it.
    std::shared_ptr<const AllSpells> Spells{};
    SpellBook::Spells ComputerHand{};
    std::shared_ptr<const ShardRewards> Rewards{};

    WizardKit Wizards{};
    std::shared_ptr<const TileSet> Tiles{};
    std::shared_ptr<const WorldData> TutorialLevels{};
    std::shared_ptr<const WorldData> MultiplayerLevels{};

    /// Throws a ContentError for the first thing that is wrong.
    static GameContent Load();
};

} // namespace Halvik::Vexlings

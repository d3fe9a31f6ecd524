#pragma once

#include "match/data/world_data.h"
#include "scenes/content/effects.h"
#include "scenes/content/progression_content.h"
#include "scenes/content/settings_content.h"
#include "scenes/content/skies.h"
#include "scenes/content/spell_content.h"
#include "scenes/content/tile_set.h"
#include "scenes/templates/character_templates.h"
#include "scenes/templates/terrain_builder.h"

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
    /// In neither list.
    LevelData DemoLevel{};
    /// On every point of a level's props.
    Vexlings::Keg Keg{};
    /// Over every level, where skill drops start to fall.
    Rect SkillDropArea{};

    /// Throws a ContentError for the first thing that is wrong.
    static GameContent Load();
};

} // namespace Halvik::Vexlings

/*
 * Calls the loaders one after another and gathers their results in a single value. The order
 * follows their needs: settings are read against the skies, and abilities against the stats.
 */
#include "scenes/game_content.h"

#include "scenes/run_screens.h"

namespace Halvik::Vexlings {

GameContent GameContent::Load() {
    GameContent content;
    content.Skies = LoadSkies();
    content.Settings = LoadSettings(content.Skies);
    // Nothing that this call or the next may return is kept in the content.
    LoadBuildNumber();
    LoadAnalyticsSettings();
    content.Effects = Effects::Load();

    content.Characters = LoadCharacters();
    content.Stats = LoadStats();
    content.Abilities = LoadAbilities(*content.Stats);
    content.Upgrades = LoadUpgrades();

    // TEMPORARY: with real spells, content.Rewards = LoadRewards(*content.Spells);
    content.Spells = std::make_shared<AllSpells>();
    content.Rewards = std::make_shared<ShardRewards>();

    content.TutorialLevels = std::make_shared<WorldData>();
    content.MultiplayerLevels = std::make_shared<WorldData>();
    return content;
}

} // namespace Halvik::Vexlings

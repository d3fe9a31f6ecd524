/*
 * Loads all topics of the content in one pass, in an order that follows from what each loader
 * needs. Loaders that take earlier results get them as arguments: the settings need the skies, the
 * abilities need the stats, and the spells need the patterns and effects. The levels come last,
 * because they are given the whole half-filled content and read many of its fields.
 */
#include "scenes/content/game_content.h"

#include "engine/content/content_node.h"
#include "scenes/content/built_in_assets.h"
#include "scenes/content/level_content.h"
#include "scenes/templates/demo_level.h"

namespace Halvik::Vexlings {

GameContent GameContent::Load() {
    GameContent content;
    content.Skies = LoadSkies();
    content.Settings = LoadSettings(content.Skies);
    LoadBuildNumber();
    LoadAnalyticsSettings();
    content.Effects = Effects::Load();
    CheckBuiltInAssets(content.Effects);

    content.Characters = LoadCharacters();
    content.Stats = LoadStats();
    content.Abilities = LoadAbilities(*content.Stats);
    content.Upgrades = LoadUpgrades();

    const Patterns patterns = Patterns::Load();
    content.Book = SpellBook::Load(patterns, content.Effects);
    // The rewards and the inventories take the catalogue in this form, so it is built from the
    // book's deck before the rewards load.
    content.Spells = std::make_shared<AllSpells>(AllSpells{content.Book.Deck});
    content.ComputerHand = content.Book.ReadComputerHand(ContentNode::Load("spells.json")["computer"]);
    content.Rewards = LoadRewards(*content.Spells);

    content.Wizards = WizardKit::From(patterns, content.Effects);
    content.Tiles = std::make_shared<TileSet>(TileSet::Load());
    content.Keg = LoadKeg();
    content.SkillDropArea = LoadSkillDropArea();
    // The level loaders read the tiles, keg, effects, characters, wizards and spells out of
    // content, and nothing checks that they are there. Moved above the tiles, for instance,
    // LoadLevelPlan would dereference a null pointer.
    content.TutorialLevels = LoadTutorialLevels(content);
    content.MultiplayerLevels = LoadMultiplayerLevels(content);
    content.DemoLevel = LoadDemoLevel(content);
    return content;
}

} // namespace Halvik::Vexlings

#pragma once

#include "match/data/world_data.h"
#include "scenes/content/level_map.h"
#include "scenes/scenery/backdrop.h"
#include "scenes/templates/character_templates.h"
#include "scenes/templates/terrain_builder.h"

namespace Halvik::Vexlings {

struct GameContent;

/// All that goes into one level.
struct LevelPlan {
    /// Reads a map for a match of the game's own wizards, as many as the main menu asks for.
    static LevelPlan Load(const std::string& mapName, const GameContent& content);

    LevelMap Map;
    std::shared_ptr<const TileSet> Tiles;
    Vexlings::Sky Sky;
    TerrainEffects Effects;
    Template<SceneObject> Player;
    Template<SceneObject> Bot;
    /// A tutorial is always a duel against the computer.
    bool Tutorial = false;
    /// Adds whatever else the level has to the content that is hidden until its match is set up.
    std::function<void(SceneObject&)> Extras{};
};

/// Its template has the map's name. Throws a ContentError for a map with too few spawn points.
LevelData MakeLevel(LevelPlan plan);

/// These two read the lists of levels.json, with the maps they name.
std::shared_ptr<const WorldData> LoadMultiplayerLevels(const GameContent& content);
std::shared_ptr<const WorldData> LoadTutorialLevels(const GameContent& content);

} // namespace Halvik::Vexlings

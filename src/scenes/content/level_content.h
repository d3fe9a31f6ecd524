#pragma once

#include "match/data/world_data.h"
#include "scenes/templates/level_builder.h"

namespace Halvik::Vexlings {

struct GameContent;

/// Reads a map for a match of the game's own wizards, as many as the main menu asks for.
LevelPlan LoadLevelPlan(const std::string& mapName, const GameContent& content);

/// Throws a ContentError for a map with too few spawn points.
LevelData MakeLevel(LevelPlan plan);

/// These two read what all levels share from levels.json.
Keg LoadKeg();
Rect LoadSkillDropArea();

/// These two read the lists of levels.json, with the maps they name.
std::shared_ptr<const WorldData> LoadMultiplayerLevels(const GameContent& content);
std::shared_ptr<const WorldData> LoadTutorialLevels(const GameContent& content);

} // namespace Halvik::Vexlings

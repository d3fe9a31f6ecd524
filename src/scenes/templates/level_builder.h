#pragma once

#include "scenes/content/level_map.h"
#include "scenes/content/skies.h"
#include "scenes/templates/terrain_builder.h"

namespace Halvik::Vexlings {

/// In the terms of MatchSettings: one human against one computer character.
inline constexpr int TutorialPlayers = -2;

/// All that goes into one level.
struct LevelPlan {
    LevelMap Map;
    std::shared_ptr<const TileSet> Tiles;
    Vexlings::Sky Sky;
    Vexlings::Keg Keg;
    TerrainEffects Effects;
    Template<SceneObject> Player;
    Template<SceneObject> Bot;
    /// A tutorial is always a duel against the computer.
    bool Tutorial = false;
    /// Adds whatever else the level has to the content that is hidden until its match is set up.
    std::function<void(SceneObject&)> Extras{};
};

/// The level's root, for the gameplay scene. It has the map's name.
Template<SceneObject> LevelRootTemplate(LevelPlan plan);

} // namespace Halvik::Vexlings

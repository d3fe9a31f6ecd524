#pragma once

#include "scenes/level_map.h"
#include "terrain/tilemap/tilemap_control.h"

namespace Halvik::Vexlings {

/// Either may be left out.
struct TerrainEffects {
    /// Where a tile breaks.
    Template<ParticleSystem> Rubble{};
    Template<ParticleSystem> KegBlast{};
};

/// Builds a level's tiles, zones and props as one child of the parent. The tiles appear when that is first active. The
/// scene must have a `TouchJoystick` bound.
Ref<TilemapControl> BuildTerrain(SceneObject& parent, const LevelMap& level, const TileSet& tiles,
                                 const TerrainEffects& effects = {});

} // namespace Halvik::Vexlings

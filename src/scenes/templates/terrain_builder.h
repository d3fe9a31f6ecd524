#pragma once

#include "scenes/content/level_map.h"
#include "terrain/tilemap/tilemap_control.h"

namespace Halvik::Vexlings {

/// The numbers of an explosive keg.
struct Keg {
    Vector2 Size{};
    float Mass = 0;
    /// Of the round blast it goes off with.
    float BlastRange = 0;
    float BlastDamage = 0;
};

/// Either may be left out.
struct TerrainEffects {
    /// Where a tile breaks.
    Template<ParticleSystem> Rubble{};
    Template<ParticleSystem> KegBlast{};
};

void BuildZone(SceneObject& parent, const LevelMap::Zone& zone);
/// An explosive keg that stands on that point. The blast effect may be left out.
void BuildKeg(SceneObject& parent, Vector2 base, const Keg& keg, const Template<ParticleSystem>& blast);

/// Builds a level's tiles, zones and props as one child of the parent. The tiles appear when that is first active. The
/// scene must have a `TouchJoystick` bound.
Ref<TilemapControl> BuildTerrain(SceneObject& parent, const LevelMap& level, const TileSet& tiles, const Keg& keg,
                                 const TerrainEffects& effects = {});

} // namespace Halvik::Vexlings

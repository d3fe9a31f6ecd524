#pragma once

#include "match/data/world_data.h"

namespace Halvik::Vexlings {

struct GameContent;

/// Floating islands of sliceable ground with kegs, a player and an enemy on them. It runs no match, so it is in none of
/// the game's level lists. Throws a ContentError for a bad demo_level.json.
LevelData LoadDemoLevel(const GameContent& content);

} // namespace Halvik::Vexlings

#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "match/data/level_rewards.h"

namespace Halvik::Vexlings {

/// A level and where in the world it is put.
struct LevelData {
    Template<SceneObject> LevelTemplate{};
    Vector3 Position{};
};

/// An ordered list of levels.
struct WorldData {
    std::string WorldName{};
    std::vector<LevelData> LevelsInWorld{};
    LevelRewards Rewards{};
    Sprite LevelIcon{};
};

} // namespace Halvik::Vexlings

#pragma once

#include "engine/scene/template.h"
#include "match/data/stat_data_base.h"

namespace Halvik::Vexlings {

class AbilityButton;

/// One choice on the level-up overlay.
struct AbilityData {
    std::string AbilityName{};
    /// "{0}" stands for what the next tier gives.
    std::string Description{};
    AbilityType Type = AbilityType::Stat;
    /// The stat it upgrades.
    std::string AbilityID{};
    Template<Vexlings::AbilityButton> AbilityButton{};
};

struct AbilityUpgradeList {
    std::vector<std::shared_ptr<const AbilityData>> Abilities{};
};

} // namespace Halvik::Vexlings

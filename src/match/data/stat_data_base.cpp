/*
 * Turns the tiers a stat has reached into one bonus number, and finds stats by id with a linear
 * search. A tier counts from 1, while the tier list is indexed from 0.
 */
#include "match/data/stat_data_base.h"

#include <algorithm>

namespace Halvik::Vexlings {

float Stat::UpgradeBonusValue(int tier) const {
    if (tier <= 0)
        return 0;
    // With tier values 0.1 and 0.2 at tier 2, PercentageIncrease gives 1.1 * 1.2 - 1 = 0.32 and
    // Percentage01 gives 0.1 * 1.2 = 0.12.
    const auto compound = [&](float amount, int firstIndex) {
        for (int i = firstIndex; i < tier; ++i)
            amount += amount * UpgradeTierValue(i);
        return amount;
    };

    switch (UpgradeType) {
    case Vexlings::UpgradeType::PercentageIncrease: return compound(1, 0) - 1;
    case Vexlings::UpgradeType::Percentage01: return compound(UpgradeTierValue(0), 1);
    case Vexlings::UpgradeType::SingleTier: return UpgradeTierValue(tier - 1);
    case Vexlings::UpgradeType::SumAll: {
        float sum = 0;
        for (int i = 0; i < tier; ++i)
            sum += UpgradeTierValue(i);
        return sum;
    }
    }
    return 0;
}

float Stat::UpgradeTierValue(int index) const {
    return UpgradeTiers.at(static_cast<std::size_t>(index)).Value;
}

const Stat* StatDataBase::GetStat(std::string_view statId) const {
    const auto stat = std::ranges::find(Stats, statId, &Stat::StatId);
    return stat == Stats.end() ? nullptr : &*stat;
}

} // namespace Halvik::Vexlings

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Halvik::Vexlings {

/// How the values of the tiers reached combine into a bonus.
enum class UpgradeType {
    /// Each tier compounds the whole; the bonus is what that adds to 1.
    PercentageIncrease,
    /// The first tier's value, compounded by the others.
    Percentage01,
    SumAll,
    /// The last tier alone.
    SingleTier,
};

enum class AbilityType { Stat, Weapon };

struct UpgradeTier {
    int Cost = 0;
    float Value = 0;
};

/// Something about a character that can be upgraded, tier by tier.
struct Stat {
    /// An UpgradeID.
    std::string StatId{};
    float BaseValue = 1;
    Vexlings::AbilityType AbilityType = Vexlings::AbilityType::Stat;
    Vexlings::UpgradeType UpgradeType = Vexlings::UpgradeType::PercentageIncrease;
    bool Clamp01 = false;
    /// Tier 1 comes first.
    std::vector<UpgradeTier> UpgradeTiers{};

    float UpgradeBonusValue(int tier) const;
    /// Throws for an index outside the list.
    float UpgradeTierValue(int index) const;
};

/// A stat as it stands at one tier.
struct SimpleStat {
    int Tier = 0;
    float BaseValue = 0;
    float BonusValue = 0;
};

/// The definitions of all stats.
struct StatDataBase {
    std::vector<Stat> Stats{};

    /// The first with that id, or null.
    const Stat* GetStat(std::string_view statId) const;
    bool ContainsStat(std::string_view statId) const { return GetStat(statId) != nullptr; }
};

} // namespace Halvik::Vexlings

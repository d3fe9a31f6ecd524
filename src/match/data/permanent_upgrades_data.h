#pragma once

#include <string>
#include <vector>

namespace Halvik::Vexlings {

enum class PermanentUpgradeType { Attack, Hp, Range, Luck, ExpBoost };

struct PermanentUpgradeTier {
    /// A PermanentUpgradeID; it follows from the type.
    std::string UpgradeID{};
    PermanentUpgradeType Type = PermanentUpgradeType::Attack;
    /// In coins.
    int Cost = 0;
    float Value = 0;
};

/// The track of permanent upgrades, which is bought front to back.
struct PermanentUpgradesData {
    std::vector<PermanentUpgradeTier> UpgradeOrder{};

    std::string GetUpgradeID(std::size_t index) const;
    /// Sets every step's id from its type.
    void Validate();
};

} // namespace Halvik::Vexlings

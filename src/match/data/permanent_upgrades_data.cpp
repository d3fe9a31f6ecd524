/*
 * Derives each upgrade's text id from its type, and Validate copies these ids into the list,
 * replacing whatever stood there.
 */
#include "match/data/permanent_upgrades_data.h"

#include "contracts/upgrade_id.h"

namespace Halvik::Vexlings {

std::string PermanentUpgradesData::GetUpgradeID(std::size_t index) const {
    // An index past the end throws std::out_of_range.
    switch (UpgradeOrder.at(index).Type) {
    case PermanentUpgradeType::Attack: return PermanentUpgradeID::Attack;
    case PermanentUpgradeType::Hp: return PermanentUpgradeID::HP;
    case PermanentUpgradeType::Range: return PermanentUpgradeID::Range;
    case PermanentUpgradeType::Luck: return PermanentUpgradeID::Luck;
    case PermanentUpgradeType::ExpBoost: return PermanentUpgradeID::XPBoost;
    }
    // Reached only by a type value outside the cases above.
    return "not found";
}

void PermanentUpgradesData::Validate() {
    for (std::size_t i = 0; i < UpgradeOrder.size(); ++i)
        UpgradeOrder[i].UpgradeID = GetUpgradeID(i);
}

} // namespace Halvik::Vexlings

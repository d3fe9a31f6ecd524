/*
 * Keeps the tier reached per stat id and works out values from it and the database's entry for
 * that stat. UpgradeStat raises a tier by one step, and a completed world clears them all.
 * Construct has to run first, because the values and the upgrade check read the database.
 */
#include "match/progression/stat_manager.h"

#include "contracts/messages.h"

#include <stdexcept>

namespace Halvik::Vexlings {

void StatManager::Inject(Container& services) {
    Construct(services.Get<const StatDataBase>(), *services.Get<MessageBroker>());
}

void StatManager::Construct(Ref<const StatDataBase> statDatabase, MessageBroker& messageBroker) {
    _statDatabase = std::move(statDatabase);
    messageBroker.Subscribe<OnWorldComplete>(*this, [this] { ResetAllStats(); });
}

int StatManager::GetStatTier(std::string_view statId) const {
    // A stat has no entry before its first upgrade. The database is not asked, so an unknown id
    // gives 0 too.
    const auto tier = _statTiers.find(statId);
    return tier == _statTiers.end() ? 0 : tier->second;
}

float StatManager::GetStatValue(std::string_view statId) const {
    return StatOf(statId).BaseValue + GetStatBonus(statId);
}

float StatManager::GetStatBonus(std::string_view statId) const {
    return StatOf(statId).UpgradeBonusValue(GetStatTier(statId));
}

float StatManager::GetStatTierValue(std::string_view statId) const {
    // Tiers count from 1 but their values from 0: at tier 2 this reads index 1, and the tier to
    // come is at index 2.
    return StatOf(statId).UpgradeTierValue(GetStatTier(statId) - 1);
}

float StatManager::GetNextTierStatValue(std::string_view statId) const {
    return StatOf(statId).UpgradeTierValue(GetStatTier(statId));
}

bool StatManager::CanUpgradeStat(std::string_view statId) const {
    return GetStatTier(statId) < std::ssize(StatOf(statId).UpgradeTiers);
}

bool StatManager::UpgradeStat(std::string_view statId) {
    if (!CanUpgradeStat(statId))
        return false;
    // A first upgrade creates the entry at 0 and raises it to 1. This comes before the callback,
    // so that listeners read the new tier.
    ++_statTiers[std::string(statId)];
    if (OnStatsChanged)
        OnStatsChanged();
    return true;
}

const Stat& StatManager::StatOf(std::string_view statId) const {
    const Stat* stat = _statDatabase->GetStat(statId);
    if (!stat)
        throw std::out_of_range("There is no stat " + std::string(statId));
    return *stat;
}

} // namespace Halvik::Vexlings

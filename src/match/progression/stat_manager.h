#pragma once

#include "engine/injection/installer.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/component.h"
#include "match/data/stat_data_base.h"

#include <map>

namespace Halvik::Vexlings {

/// The tiers that one character has reached in this match. Asking about a stat that the database lacks throws.
class StatManager : public Component {
public:
    /// After a successful upgrade.
    Callback OnStatsChanged;

    void Construct(Ref<const StatDataBase> statDatabase, MessageBroker& messageBroker);
    void Inject(Container& services) override;

    int GetStatTier(std::string_view statId) const;
    /// The base value plus the bonus.
    float GetStatValue(std::string_view statId) const;
    float GetStatBonus(std::string_view statId) const;
    /// The value of the tier last reached; only after an upgrade.
    float GetStatTierValue(std::string_view statId) const;
    /// The value of the tier to come; only while there is one.
    float GetNextTierStatValue(std::string_view statId) const;

    bool CanUpgradeStat(std::string_view statId) const;
    /// False at the top tier.
    bool UpgradeStat(std::string_view statId);
    void ResetAllStats() { _statTiers.clear(); }

private:
    const Stat& StatOf(std::string_view statId) const;

    Ref<const StatDataBase> _statDatabase;
    std::map<std::string, int, std::less<>> _statTiers;
};

/// Gives every StatManager the same database.
class StatSystemInstaller : public Installer {
public:
    explicit StatSystemInstaller(std::shared_ptr<const StatDataBase> statDataBase)
        : _statDataBase(std::move(statDataBase)) {}

    void InstallBindings(Container& services) override { services.BindShared(_statDataBase); }

private:
    std::shared_ptr<const StatDataBase> _statDataBase;
};

} // namespace Halvik::Vexlings

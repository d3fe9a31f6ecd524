#pragma once

#include "match/data/permanent_upgrades_data.h"
#include "match/progression/coin_wallet.h"

namespace Halvik::Vexlings {

/// How many steps of the permanent upgrade track the player has bought. The tier reads 0 until it is loaded, which
/// happens shortly after start-up or ahead of the first change.
class PermanentUpgradeController : public Owner {
public:
    PermanentUpgradeController(std::shared_ptr<const PermanentUpgradesData> upgradeData, Ref<CoinWallet> wallet,
                               Ref<ISaveSystem> saveSystem);

    const PermanentUpgradesData& UpgradesDatabase() const { return *_upgradesDatabase; }
    const PermanentUpgradesData& GetDatabase() const { return *_upgradesDatabase; }
    int CurrentTier() const { return _currentTier; }
    bool IsNextUpgrade(int i) const { return i == _currentTier; }

    /// Buys the step if the wallet can pay for it, whether it is the next one or not.
    bool IsPurchasable(int i);
    void UpgradeTier();
    /// The sum over the bought steps with that PermanentUpgradeID.
    float GetPermanentUpgradeValue(std::string_view id) const;

private:
    void EnsureLoaded();

    std::shared_ptr<const PermanentUpgradesData> _upgradesDatabase;
    Ref<CoinWallet> _wallet;
    Ref<ISaveSystem> _saveSystem;
    int _currentTier = 0;
    bool _loaded = false;
};

} // namespace Halvik::Vexlings

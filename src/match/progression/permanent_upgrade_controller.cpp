/*
 * Sells upgrade steps and adds up what the bought ones are worth. IsPurchasable does the buying
 * itself: it takes the cost from the wallet and has UpgradeTier raise and save the tier. The tier
 * is a count of steps from the start of the track, and GetPermanentUpgradeValue sums over just
 * those.
 */
#include "match/progression/permanent_upgrade_controller.h"

#include "contracts/game.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Halvik::Vexlings {

PermanentUpgradeController::PermanentUpgradeController(std::shared_ptr<const PermanentUpgradesData> upgradeData,
                                                       Ref<CoinWallet> wallet, Ref<ISaveSystem> saveSystem)
    : _upgradesDatabase(std::move(upgradeData)), _wallet(std::move(wallet)), _saveSystem(std::move(saveSystem)) {
    After(CoinWallet::LoadDelay, [this] { EnsureLoaded(); });
}

bool PermanentUpgradeController::IsPurchasable(int i) {
    // An index outside the track throws here, before any money moves; a negative one turns into a
    // huge unsigned number.
    const auto cost = static_cast<float>(_upgradesDatabase->UpgradeOrder.at(static_cast<std::size_t>(i)).Cost);
    // An unloaded wallet reads 0 and would turn down a player who has the coins.
    _wallet->EnsureLoaded();
    if (!_wallet->HasMoney(cost))
        return false;
    _wallet->SubtractMoney(cost, "UpgradeShop", "PermanentUpgrade");
    UpgradeTier();
    return true;
}

void PermanentUpgradeController::UpgradeTier() {
    EnsureLoaded();
    if (_currentTier < std::numeric_limits<int>::max())
        ++_currentTier;
    _saveSystem->TrySetValue(Game::PERMANENT_STAT_TIERS, _currentTier, SaveMode::Force);
}

float PermanentUpgradeController::GetPermanentUpgradeValue(std::string_view id) const {
    const auto& track = _upgradesDatabase->UpgradeOrder;
    float sum = 0;
    // Tier 3 covers steps 0, 1 and 2, and a tier beyond the track stops at its end. The comparison
    // is between unsigned and signed, which cmp_less gets right.
    for (std::size_t i = 0; i < track.size() && std::cmp_less(i, _currentTier); ++i) {
        if (track[i].UpgradeID == id)
            sum += track[i].Value;
    }
    return sum;
}

void PermanentUpgradeController::EnsureLoaded() {
    // A negative stored tier is read as 0.
    if (!std::exchange(_loaded, true))
        _currentTier = std::max(_saveSystem->GetValue(Game::PERMANENT_STAT_TIERS, 0), 0);
}

} // namespace Halvik::Vexlings

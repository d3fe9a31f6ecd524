/*
 * Keeps the coin balance in step with the save. Every change passes through ChangeBalance, which
 * loads the stored amount first, and is then written back by SaveMoney. The variants with an item
 * also send the change to analytics.
 */
#include "match/progression/coin_wallet.h"

#include "contracts/game.h"
#include "engine/platform/game_analytics_sdk.h"

#include <utility>

namespace Halvik::Vexlings {
namespace {

constexpr std::string_view Currency = "Money";

} // namespace

CoinWallet::CoinWallet(Ref<ISaveSystem> saveSystem) : _saveSystem(std::move(saveSystem)) {
    After(LoadDelay, [this] { EnsureLoaded(); });
}

void CoinWallet::AddMoney(float amount) {
    ChangeBalance(amount);
    SaveMoney();
}

void CoinWallet::AddMoney(float amount, const std::string& itemType, const std::string& itemID) {
    ChangeBalance(amount);
    GameAnalyticsSdk::SendResource(GameAnalyticsSdk::ResourceFlow::Source, Currency, amount, itemType, itemID);
    SaveMoney();
}

void CoinWallet::SubtractMoney(float amount, const std::string& itemType, const std::string& itemID) {
    ChangeBalance(-amount);
    // The amount stays positive, as the sink flow already says that coins left.
    GameAnalyticsSdk::SendResource(GameAnalyticsSdk::ResourceFlow::Sink, Currency, amount, itemType, itemID);
    SaveMoney();
}

void CoinWallet::SaveMoney() {
    // Saving before the load would write 0 over the stored coins.
    EnsureLoaded();
    _saveSystem->TrySetValue(Game::PlayerCoins, CurrentMoney());
}

void CoinWallet::EnsureLoaded() {
    // The flag is set before the value, so an observer that calls back in does not load again.
    if (!std::exchange(_loaded, true))
        _currentMoney.SetValue(_saveSystem->GetValue(Game::PlayerCoins, 0.0f));
}

void CoinWallet::ChangeBalance(float change) {
    // With 50 stored, an early gain of 10 gives 60; without this the later load would replace it.
    EnsureLoaded();
    _currentMoney.SetValue(CurrentMoney() + change);
}

} // namespace Halvik::Vexlings

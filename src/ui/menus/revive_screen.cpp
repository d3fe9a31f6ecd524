/*
 * Offers a retry at a price in coins and turns two buttons into one answer: true once the price is
 * paid, false for a skip.
 */
#include "ui/menus/revive_screen.h"

#include "match/progression/coin_wallet.h"

namespace Halvik::Vexlings {

void ReviveScreen::Inject(Container& services) {
    _wallet = services.Get<CoinWallet>();
}

void ReviveScreen::RegisterButtons(const Answer& callback) {
    _setup.Price->SetText(std::to_string(std::lround(_setup.ReviveCost)));
    _setup.ReviveButton->SetInteractable(_wallet->HasMoney(_setup.ReviveCost));
    _reviving = _setup.ReviveButton->Clicked.Subscribe(*this, [this, callback] { CheckWallet(callback); });
    _skipping = _setup.SkipButton->Clicked.Subscribe(*this, [callback] { callback(false); });
}

void ReviveScreen::CheckWallet(const Answer& callback) {
    // Checked again at the press, because the balance may have changed since RegisterButtons
    // enabled the button.
    if (!_wallet->HasMoney(_setup.ReviveCost))
        return;
    _wallet->SubtractMoney(_setup.ReviveCost, "ReviveScreen", "Retry");
    callback(true);
}

} // namespace Halvik::Vexlings

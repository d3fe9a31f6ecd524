/*
 * Shows the coin balance in a container that slides along its anchored x. A change of balance runs
 * in steps, each started by the end of the one before: slide in, count from the amount on show to
 * the new one, wait, slide out. The steps keep their tweens in separate handles, so that a new
 * change can cancel what is left of the last. Pinning the counter makes HideUI do nothing until it
 * is unpinned.
 */
#include "ui/menus/coin_ui.h"

#include "contracts/game.h"
#include "engine/scene/scene_manager.h"
#include "match/progression/coin_wallet.h"

namespace Halvik::Vexlings {
namespace {

constexpr Seconds SlideTime = 0.5s;
constexpr Seconds CountTime = 1s;
constexpr Seconds LingerTime = 3s;

} // namespace

void CoinUI::Inject(Container& services) {
    _wallet = services.Get<CoinWallet>();
}

void CoinUI::OnCreate() {
    Object().KeepAcrossLoads();
}

void CoinUI::OnFirstFrame() {
    _wallet->OnMoneyChanged().Subscribe(*this, [this](float balance) { AddCoins(balance); });
    ShowAmount(_wallet->CurrentMoney());
    HideUI(0s, true);
    _init = true;
}

void CoinUI::AddCoins(float value) {
    // Ignores changes until OnFirstFrame has shown the first amount and moved the counter out of
    // view.
    if (!_init)
        return;
    if (SceneManager::Get().ActiveScene().BuildIndex() == SceneIndex::StartUp) {
        ShowAmount(value);
        return;
    }
    // Both must stop: the old count would end by scheduling another hide, and a hide already
    // waiting would slide the counter out during the new count.
    _coinAmountChanging.Kill();
    _hidingCoins.Kill();
    ShowUI([this, value] { CountTo(value); }, false);
}

void CoinUI::ShowUI(Callback callback, bool instant) {
    // Left running, an earlier slide would start a count towards a balance that is out of date.
    _displayingCoins.Kill();
    if (!IsInView())
        _displayingCoins = SlideTo(ShownX, instant).OnComplete(*this, std::move(callback));
    else if (callback)
        callback();
}

void CoinUI::HideUI(Seconds delay, bool instant) {
    if (_showStatic)
        return;
    _hidingCoins.Kill();
    _hidingCoins = SlideTo(HiddenX, instant).SetDelay(delay);
}

void CoinUI::ShowUIStatic(bool instant) {
    _hidingCoins.Kill();
    _showStatic = true;
    if (!IsInView())
        SlideTo(ShownX, instant);
}

void CoinUI::HideUIStatic(Seconds delay, bool instant) {
    _showStatic = false;
    HideUI(delay, instant);
}

bool CoinUI::IsInView() const {
    const Vector2 position = _container->AnchoredPosition();
    // Only x matters, as y is compared with itself. A container halfway through a slide, at 200
    // say, is not in view and slides on from there.
    return position == Vector2{ShownX, position.y};
}

Tween CoinUI::SlideTo(float x, bool instant) {
    const Vector2 target{x, _container->AnchoredPosition().y};
    if (!instant)
        return Tweens::AnchoredMove(*_container, target, SlideTime);
    _container->SetAnchoredPosition(target);
    return {};
}

void CoinUI::ShowAmount(float coins) {
    _currentCoins = coins;
    _text->SetText(std::to_string(std::llround(coins)));
}

void CoinUI::CountTo(float coins) {
    const auto show = [this](float shown) { ShowAmount(shown); };
    // Counts from the amount on show, so a count towards 20 that was cut off at 12 goes on from 12
    // to the next balance.
    _coinAmountChanging =
        Tweens::FromTo(*this, show, _currentCoins, coins, CountTime).SetEase(Ease::Linear).OnComplete(*this, [this] {
            HideUI(LingerTime, false);
        });
}

} // namespace Halvik::Vexlings

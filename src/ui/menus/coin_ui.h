#pragma once

#include "engine/ui/label.h"

namespace Halvik::Vexlings {

class CoinWallet;

/// The coin counter. It outlives every scene; when the balance changes it slides in, counts and slides out again.
class CoinUI : public Component {
public:
    /// The container's anchored x.
    static constexpr float ShownX = 0;
    static constexpr float HiddenX = 525;

    CoinUI(Ref<RectTransform> container, Ref<Label> text) : _container(std::move(container)), _text(std::move(text)) {}

    /// Takes the new balance, not the difference.
    void AddCoins(float value);
    /// Calls back once it is in view, unless it had to jump there.
    void ShowUI(Callback callback, bool instant);
    void HideUI(Seconds delay, bool instant);
    /// Pins it in view, where HideUI leaves it.
    void ShowUIStatic(bool instant);
    void HideUIStatic(Seconds delay, bool instant);

    void Inject(Container& services) override;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    bool IsInView() const;
    /// No tween when it is instant.
    Tween SlideTo(float x, bool instant);
    void ShowAmount(float coins);
    void CountTo(float coins);

    Ref<RectTransform> _container;
    Ref<Label> _text;
    Ref<CoinWallet> _wallet;
    float _currentCoins = 0;
    bool _init = false;
    bool _showStatic = false;
    Tween _coinAmountChanging;
    Tween _displayingCoins;
    Tween _hidingCoins;
};

} // namespace Halvik::Vexlings

/*
 * Writes a new health value at once, then animates the two fills one after the other.
 */
#include "ui/hud/hp_bar.h"

#include "engine/tween/tween.h"

#include <fmt/core.h>

#include <cmath>

namespace Halvik::Vexlings {
namespace {

constexpr Seconds GreenFillTime = 0.1s;
constexpr Seconds RedFillTime = 0.5s;

} // namespace

void HPBar::OnLateUpdate() {
    const SceneObject* character = Object().Parent();
    const Vector3 scale = Object().LocalScale();
    // A negative product means the bar appears mirrored: parent -1 times own 1 gives -1, so the
    // bar's x becomes -1 and they cancel.
    if (character && character->LocalScale().x * scale.x < 0)
        Object().SetLocalScale({-scale.x, scale.y, scale.z});
}

void HPBar::HpChanged(float percent, float currentHP) {
    _hpText->Object().SetActive(currentHP > 0);
    // Below 1 a decimal is kept: 0.25 reads 0.3.
    if (currentHP >= 1)
        _hpText->SetText(std::to_string(std::lround(currentHP)));
    else if (currentHP > 0)
        // Halves round away from zero here as well, where the formatter would round them to even.
        _hpText->SetText(fmt::format("{:.1f}", std::round(currentHP * 10) / 10));

    // Red waits for green to finish, so it settles about 0.6 seconds after the change.
    Tweens::Fill(*_greenFill, percent, GreenFillTime).SetEase(Ease::OutExpo).OnComplete(*this, [this, percent] {
        Tweens::Fill(*_redFill, percent, RedFillTime).SetEase(Ease::OutQuad);
    });
}

} // namespace Halvik::Vexlings

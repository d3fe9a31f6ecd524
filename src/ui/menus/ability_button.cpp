/*
 * Fills one upgrade button from its ability data, scales it in after a delay, and passes the
 * ability's id to the callback on a click.
 */
#include "ui/menus/ability_button.h"

#include "contracts/upgrade_id.h"
#include "match/data/ability_data.h"

#include <fmt/core.h>

namespace Halvik::Vexlings {
namespace {

constexpr Seconds AppearTime = 1s;
constexpr float Percent = 100;

} // namespace

void AbilityButton::RegisterButton(const AbilityData& data, float upgradeValue, Seconds delay,
                                   ChoiceCallback callback) {
    Appear(delay);
    _id = data.AbilityID;
    // Drops the listeners of an earlier registration, so that one click makes one choice.
    _button->Clicked.RemoveAllListeners();
    _button->Clicked.Subscribe(*this, [this, callback = std::move(callback)] { callback(_id, false); });

    // Values other than Heal are fractions shown as percentages: 0.15 becomes 15, while a Heal of
    // 20 stays 20.
    const float shown = _id == UpgradeID::Heal ? upgradeValue : upgradeValue * Percent;
    _title->SetText(data.AbilityName);
    _description->SetText(fmt::format(fmt::runtime(data.Description), std::lround(shown)));
}

void AbilityButton::Appear(Seconds delay) {
    Sequence(*this)
        .Append(Tweens::ScaleFrom(Object(), Vector3::Zero, AppearTime))
        .SetEase(Ease::OutBounce)
        .SetDelay(delay)
        .SetManualUpdate();
}

} // namespace Halvik::Vexlings

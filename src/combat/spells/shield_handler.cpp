/*
 * Counts shield points and drives the bubble that stands for them. Points come from shield
 * upgrades heard on the broker or from direct calls to AddShieldHP, and reaching 1 shows the
 * bubble. HasShield spends a point, which dents the bubble or, on the last one, bursts it.
 */
#include "combat/spells/shield_handler.h"

#include "contracts/messages.h"
#include "contracts/upgrade_id.h"
#include "engine/tween/tween.h"

namespace Halvik::Vexlings {
namespace {

constexpr Seconds ResizeTime = 0.25s;
constexpr Seconds BurstTime = 0.1s;
constexpr float DentedScale = 0.75f;
constexpr float BurstScale = 1.5f;

} // namespace

void ShieldHandler::OnFirstFrame() {
    _messageBroker->Subscribe<OnAbilityUpgraded>(*this, [this](const OnAbilityUpgraded& upgrade) {
        if (upgrade.AbilityID == UpgradeID::Shield && upgrade.Player == &Object())
            AddShieldHP(1);
    });
    HideShield(false);
}

void ShieldHandler::AddShieldHP(int hp) {
    _shieldHP += hp;
    if (_shieldHP == 1)
        ShowShield();
}

// Not a plain query: a true answer costs a point, so ask once per hit.
bool ShieldHandler::HasShield() {
    if (_shieldHP <= 0)
        return false;
    ShieldDamage();
    return true;
}

void ShieldHandler::ShowShield() {
    if (_shieldHP <= 0)
        return;
    // A burst still running would otherwise switch the bubble off when it completes.
    Tweens::Kill(*_shieldModel);
    _shieldModel->SetActive(true);
    Tweens::ScaleFrom(*_shieldModel, Vector3::Zero, ResizeTime);
}

void ShieldHandler::HideShield(bool tween) {
    if (tween)
        Tweens::Scale(*_shieldModel, Vector3::Zero, ResizeTime).OnComplete(*this, [this] { HideShield(false); });
    else
        _shieldModel->SetActive(false);
}

void ShieldHandler::ShieldDamage() {
    --_shieldHP;
    Feedback();
    // From 2 points a hit only dents; from 1 it reaches 0, and the burst kills the dent tween just
    // started.
    if (_shieldHP <= 0)
        DestroyShield();
}

void ShieldHandler::Feedback() {
    Tweens::ScaleFrom(*_shieldModel, Vector3::One * DentedScale, ResizeTime).SetEase(Ease::OutElastic);
}

void ShieldHandler::DestroyShield() {
    Tweens::Kill(*_shieldModel);
    Tweens::Scale(*_shieldModel, Vector3::One * BurstScale, BurstTime).SetEase(Ease::InExpo).OnComplete(*this, [this] {
        HideShield(false);
    });
}

} // namespace Halvik::Vexlings

/*
 * Runs a human character's health from the start of a level through damage, death and revival.
 * Changes of health pass through ChangeHP, which updates the bar and, on the step from alive to
 * dead, hides the character and reports it. Room messages switch the bar, the shield and the
 * immunity. The per-frame damage flag is set in ChangeHP and cleared in OnLateUpdate, while
 * OnUpdate clears the one for pushes.
 */
#include "combat/character/player_character.h"

#include "combat/character/player_animations.h"
#include "combat/spells/shield_handler.h"
#include "contracts/game.h"
#include "contracts/messages.h"
#include "contracts/upgrade_id.h"
#include "engine/log/log.h"
#include "framework/effects/gameplay_events.h"
#include "framework/effects/play_effect.h"
#include "match/progression/stat_manager.h"
#include "terrain/explosions/explosion.h"
#include "ui/hud/hp_bar.h"

namespace Halvik::Vexlings {
namespace {

constexpr Seconds ReviveEffectTime = 4s;
constexpr float ReviveBlastRange = 5;
constexpr float ReviveBlastForce = 20;

} // namespace

void PlayerCharacter::Inject(Container& services) {
    CharacterBase::Inject(services);
    _save = services.Get<ISaveSystem>();
}

void PlayerCharacter::OnFirstFrame() {
    _shield = GetComponent<ShieldHandler>();
    // Set before ChangeHP, which would otherwise take the starting health for a new maximum and
    // save it.
    _maxHP = _characterData->Hp;
    _hpBar->ShowBar(false);
    _animations->DoEnterAnimation();
    ChangeHP(_maxHP, true);
    _savingOnLevelComplete = GameplayEvents::OnLevelComplete().Subscribe(*this, [this] { SaveHp(); });
    ListenToRoom();
}

void PlayerCharacter::ListenToRoom() {
    _messageBroker->Subscribe<OnRoomStart>(*this, [this] {
        _hpBar->ShowBar(true);
        _shield->ShowShield();
    });
    _messageBroker->Subscribe<OnRoomComplete>(*this, [this] {
        _noDamage = true;
        _animations->DoExitAnimation();
        _hpBar->ShowBar(false);
        _shield->HideShield(true);
    });
    _messageBroker->Subscribe<OnAbilityUpgraded>(*this, [this](const OnAbilityUpgraded& upgrade) {
        // The message reaches every subscribed player, so each checks that the upgrade is its own.
        if (upgrade.AbilityID == UpgradeID::Heal && upgrade.Player == &Object())
            ChangeHP(GetComponent<StatManager>()->GetStatTierValue(upgrade.AbilityID), false);
    });
    _messageBroker->Subscribe<OnPlayerRevived>(*this, [this] { Revive(); });
}

void PlayerCharacter::OnUpdate() {
    if (Position().y < LowestHeight)
        ChangeHP(0, true);
    if (TakesFallDamage() && IsGrounded())
        CurrentlyFalling(false);
    _forceAddedThisFrame = false;
}

void PlayerCharacter::ChangeHP(float amount, bool setAmount) {
    // Only a negative amount counts as damage. Setting the health to 0, as a deadly zone does,
    // therefore passes both the immunity and the shield.
    const bool hurts = amount < 0;
    if ((_noDamage && hurts) || _damagedThisFrame)
        return;
    // Set before the shield is asked, so a hit that the shield absorbs also uses up this frame's
    // damage.
    _damagedThisFrame = hurts;
    if (hurts && _shield->HasShield())
        return;

    Log::Info("Damaged for {}", amount);
    const bool wasAlive = _currentHP > 0;
    _currentHP = setAmount ? amount : _currentHP + amount;
    // With 90 of 100 health, healing 20 gives 110 and makes that the new maximum, which is saved.
    if (_currentHP > _maxHP) {
        _maxHP = _currentHP;
        _save->TrySetValue(Game::PlayerMaxHpKey, _maxHP);
    }
    ShowHealth(_maxHP);

    // Only the step from above 0 counts, so setting a dead character to 0 again does not report a
    // second death.
    if (wasAlive && _currentHP <= 0) {
        _noDamage = true;
        Vanish();
        ReportDeath();
    }
}

void PlayerCharacter::GetExploded(Vector2 point, float force, bool damaged) {
    if (!_noDamage)
        CharacterBase::GetExploded(point, force, damaged);
}

void PlayerCharacter::CurrentlyFalling(bool falling) {
    if (!_noDamage)
        CharacterBase::CurrentlyFalling(falling);
}

void PlayerCharacter::SaveHp() {
    _save->TrySetValue(Game::PlayerHpKey, _currentHP);
}

void PlayerCharacter::Revive() {
    PlayEffect(_reviveEffect, Position(), ReviveEffectTime);
    Explosion::Explode(Position() + Vector3::One, ReviveBlastRange, ReviveBlastForce, 0, false, false);
    Object().SetActive(true);
    // Lifted only after the blast above, whose push GetExploded ignores while the immunity lasts.
    _noDamage = false;
    // The blow that defeated it left this set, and no late hook has run since.
    _damagedThisFrame = false;
    _hpBar->ShowBar(true);
    // The maximum includes what healing added, so a revived character can start above its initial
    // health.
    ChangeHP(_maxHP, true);
}

} // namespace Halvik::Vexlings

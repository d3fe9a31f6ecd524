/*
 * Runs a character's weapon through a turn, from choosing a mode to firing, reloading and taking
 * projectiles back into their pools. ShootingEnabled starts the turn unarmed, ChangeWeaponMode
 * picks the weapon, and the trigger from GetInfo leads to PullTheTrigger. Whether a shot is
 * allowed rests on one flag, which firing clears and which either the cooldown or a returning
 * projectile sets again. Counts of what is in flight limit the extras and decide when a reload may
 * be cut short.
 */
#include "combat/shooters/player_shooter.h"

#include "combat/bullets/split_bullet.h"
#include "combat/bullets/teleport_bullet.h"
#include "contracts/upgrade_id.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "match/progression/permanent_upgrade_controller.h"
#include "match/progression/stat_manager.h"
#include "terrain/explosions/explosion_pattern.h"
#include "terrain/explosions/target_outline_drawer.h"
#include "ui/hud/skill_button_bar.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

constexpr int PoolSize = 10;
constexpr int GrenadePoolSize = 3;
// A split into fewer than two is no split, so FireShell takes a plain shell instead.
constexpr int SmallestSplit = 2;
constexpr Seconds PopInTime = 0.25s;

/// Mines are thrown harder than their range, so that they land beyond the shell and apart from each other.
float MineBoost() {
    // A roll of 2 gives 1.5 times the range.
    return 1 + 0.25f * Random().Range(1, 5);
}

} // namespace

void PlayerShooter::Inject(Container& services) {
    // OnCreate reads the upgrades through this, so injection has to come first.
    _permanentUpgrades = services.Get<PermanentUpgradeController>();
    _skillBar = services.Get<SkillButtonBar>();
}

void PlayerShooter::OnCreate() {
    const WeaponData& bazooka = *_setup.BazookaData;
    // A separate copy, since the authored data is shared and const. The upgrades are read here
    // once, so a later change to them does not reach this copy.
    _upgradedWeaponData = std::make_shared<WeaponData>(WeaponData{
        .BulletTemplate = bazooka.BulletTemplate,
        .Range = bazooka.Range + _permanentUpgrades->GetPermanentUpgradeValue(PermanentUpgradeID::Range),
        .ExplosionRadius = bazooka.ExplosionRadius,
        .Damage = bazooka.Damage + _permanentUpgrades->GetPermanentUpgradeValue(PermanentUpgradeID::Attack),
        .ExplosionForce = bazooka.ExplosionForce,
        .ReloadSpeed = bazooka.ReloadSpeed,
        .ExplosionEffect = bazooka.ExplosionEffect,
    });
    _stats = GetComponent<StatManager>();

    _bulletPool.emplace(true, bazooka.BulletTemplate, PoolSize, Object());
    _grenadePool.emplace(true, _setup.GrenadeData->BulletTemplate, GrenadePoolSize, Object());
    _splitBulletPool.emplace(true, _setup.SplitBullet->BulletTemplate, PoolSize, Object());
    _minePool.emplace(true, _setup.MineData->BulletTemplate, PoolSize, Object());
    _ninjaRopePool.emplace(true, _setup.NinjaRopeData->BulletTemplate, PoolSize, Object());
    ChangeWeaponMode(WeaponMode::None);
}

// A mode without a case returns early and leaves both the weapon and the mode as they were.
void PlayerShooter::ChangeWeaponMode(Vexlings::WeaponMode mode) {
    switch (mode) {
    case WeaponMode::None: ChangeWeapon(nullptr); break;
    case WeaponMode::NinjaRope: ChangeWeapon(_setup.NinjaRopeData); break;
    case WeaponMode::Shooter:
        ChangeWeapon(_setup.BazookaData);
        if (const auto& pattern = _currentWeapon->ExplosionPattern)
            _setup.OutlineDrawer->SetOutlinePattern(pattern.Prototype().ChildObjects());
        else
            _setup.OutlineDrawer->NoPattern();
        break;
    default: return;
    }
    _weaponMode = mode;
}

void PlayerShooter::NinjaRopeCallback(bool enabled) {
    // Passing false does not take back a callback that was set earlier.
    if (enabled)
        _skillBar->SetCallback(WhileAlive([this](Vexlings::WeaponMode mode) { ChangeWeaponMode(mode); }));
}

float PlayerShooter::GetInfo(Trigger& shoot) {
    // The trigger is handed out even when unarmed, because PullTheTrigger checks the state anew at
    // each pull.
    shoot = WhileAlive([this](Vector2 position, Vector2 direction) { PullTheTrigger(position, direction); });
    return _currentWeapon ? _currentWeapon->Range : 0;
}

void PlayerShooter::ShootingEnabled(Callback callback) {
    // The turn may shoot from now on, but in this mode a pull does nothing and does not use up the
    // shot until a weapon is chosen.
    ChangeWeaponMode(WeaponMode::None);
    _actionsDone = std::move(callback);
    _canShoot = true;
}

void PlayerShooter::ActionsDone() {
    _actionsDone = nullptr;
    _canShoot = false;
}

void PlayerShooter::BulletActive() {
    // Starts from nothing, so that the tween has something to grow; OutBack overshoots full size
    // before it settles.
    _setup.BulletContainer->SetLocalScale(Vector3::Zero);
    Tweens::Scale(*_setup.BulletContainer, Vector3::One, PopInTime).SetEase(Ease::OutBack);
}

void PlayerShooter::PullTheTrigger(Vector2 position, Vector2 direction) {
    if (!_canShoot) {
        Log::Info("Cannot Shoot");
        return;
    }
    if (_weaponMode == WeaponMode::None)
        return;

    try {
        if (_weaponMode == WeaponMode::NinjaRope) {
            FireNinjaRope(position, direction);
        } else {
            FireBazooka(position, direction);
            StartCooldown();
        }
        // Comes after firing, so a shot that throws leaves the flag set and can be tried again.
        _canShoot = false;
    } catch (const std::exception& error) {
        LogShotError(error.what());
    }
}

void PlayerShooter::FireBazooka(Vector2 position, Vector2 direction) {
    // Limits the extras to their full range. The shell gets the direction as it came.
    const Vector2 aim = ClampLength(direction, 1);
    if (HasSpare(UpgradeID::GrenadeAmount, _numberOfGrenades)) {
        ThrowExtra(*_grenadePool, *_setup.GrenadeData, position, aim,
                   [this](Bullet& grenade) { GrenadeDestroyed(grenade); });
        // Counted after the throw, so a grenade that fails to launch does not take up a place.
        ++_numberOfGrenades;
    }
    if (HasSpare(UpgradeID::Mine, _numberOfMines)) {
        ThrowExtra(*_minePool, *_setup.MineData, position, aim * MineBoost(),
                   [this](Bullet& mine) { MineDestroyed(mine); });
        ++_numberOfMines;
    }
    FireShell(position, direction);
}

bool PlayerShooter::HasSpare(std::string_view statId, int inFlight) const {
    // A value of 2 allows another with one in flight, but not with two. At tier 0 nothing is
    // thrown, whatever the value.
    return _stats->GetStatTier(statId) > 0 && _stats->GetStatValue(statId) > static_cast<float>(inFlight);
}

void PlayerShooter::ThrowExtra(Utils::Pool& pool, const WeaponData& weapon, Vector2 position, Vector2 direction,
                               std::function<void(Bullet&)> ended) {
    // The upgraded copy covers the bazooka alone, so the range upgrade is added here for grenades
    // and mines. A range of 10 with an upgrade of 2 and a direction 1.5 long throws with a length
    // of 18.
    const float range = weapon.Range + _permanentUpgrades->GetPermanentUpgradeValue(PermanentUpgradeID::Range);
    Bullet& extra = *pool.GetElement<Bullet>();
    // Pooled bullets are reused, so these are set anew before each throw.
    extra.SetExplosionRadius(weapon.ExplosionRadius);
    extra.SetExplosionEffect(weapon.ExplosionEffect);
    extra.SetBulletPool({pool, *this});
    extra.Throw(position, direction * range, WhileAlive(std::move(ended)));
}

void PlayerShooter::FireShell(Vector2 position, Vector2 direction) {
    // The cast drops the fraction: 2.9 splits into 2.
    const auto split = static_cast<int>(_stats->GetStatValue(UpgradeID::BulletSplit));
    if (split < SmallestSplit) {
        _bulletPool->GetElement<Bullet>();
        ++_numberOfBullets;
        return;
    }

    SplitBullet& shell = *_splitBulletPool->GetElement<SplitBullet>();
    ++_numberOfBullets;
    // The first callback handles the end of a flight; the second adds children to the count, which
    // ReloadIfDue consults before cutting a cooldown short.
    shell.InitSplitBullet(position, direction, _stats->GetStatTier(UpgradeID::NapalmDuration) > 0, _stats,
                          _upgradedWeaponData, _splitChildrenPool, split,
                          WhileAlive([this](Bullet& ended) { EnableShooting(ended); }),
                          WhileAlive([this](int children) { _numberOfBullets += children; }));
}

void PlayerShooter::FireNinjaRope(Vector2 /*position*/, Vector2 /*direction*/) {
    TeleportBullet& rope = *_ninjaRopePool->GetElement<TeleportBullet>();
    // Passes the captured rope and not the callback's Bullet, because its static type selects the
    // TeleportBullet overload, with the rope's own pool.
    rope.OnBulletDestroyed = WhileAlive([this, &rope](Bullet&) { EnableShooting(rope); });
    rope.Object().SetParent(nullptr);
}

void PlayerShooter::StartCooldown() {
    // Without a reload time no timer runs, and the next returning projectile allows shooting again
    // through ReloadIfDue.
    if (_upgradedWeaponData->ReloadSpeed <= 0s)
        return;
    // A reload of 3 seconds with a bonus of 1 waits 2 seconds.
    const Seconds reload = _upgradedWeaponData->ReloadSpeed - Seconds(_stats->GetStatBonus(UpgradeID::FireRate));
    _cooldownIndicator = Sequence(*this).AppendInterval(reload).OnComplete(*this, [this] { _canShoot = true; });
}

void PlayerShooter::EnableShooting(Bullet& bullet) {
    // Stays at 0 when more bullets come back than were counted.
    _numberOfBullets = std::max(_numberOfBullets - 1, 0);
    _bulletPool->ReturnElement(bullet);
    bullet.OnBulletDestroyed = nullptr;
    // Must run before the callback: if that ends the turn through ActionsDone, its clearing of the
    // flag has to be the last word.
    ReloadIfDue();
    // A copy: the callback may end the turn, which removes it.
    if (const Callback done = _actionsDone)
        done();
}

void PlayerShooter::EnableShooting(TeleportBullet& rope) {
    _ninjaRopePool->ReturnElement(rope);
    rope.OnBulletDestroyed = nullptr;
    // The rope is good for one use, after which a mode has to be chosen again. Unlike a shell, it
    // does not call the turn's callback.
    ChangeWeaponMode(WeaponMode::None);
    ReloadIfDue();
}

void PlayerShooter::ReloadIfDue() {
    // With a reload time, shells still in flight leave the wait to the timer. Once the count is 0,
    // the rest of the cooldown is skipped.
    if (_upgradedWeaponData->ReloadSpeed > 0s && _numberOfBullets > 0)
        return;
    // Otherwise the old timer could run out after the next shot and allow another too early.
    _cooldownIndicator.Kill();
    _canShoot = true;
}

void PlayerShooter::GrenadeDestroyed(Bullet& grenade) {
    // Frees a place for HasSpare and leaves the permission to shoot alone.
    --_numberOfGrenades;
    _grenadePool->ReturnElement(grenade);
}

void PlayerShooter::MineDestroyed(Bullet& mine) {
    --_numberOfMines;
    _minePool->ReturnElement(mine);
}

} // namespace Halvik::Vexlings

/*
 * Fires pooled bullets, gated by one flag that a shot clears. The flag comes back by a timer if
 * the constructor's weapon has a reload time, and otherwise when the bullet reports its end.
 * Creation takes up a weapon, which builds the pool, before it sets the flag, because a shot needs
 * both.
 */
#include "ai/enemy_shooter.h"

#include "combat/bullets/bullet.h"
#include "contracts/upgrade_id.h"
#include "engine/log/log.h"
#include "match/progression/stat_manager.h"

namespace Halvik::Vexlings {
namespace {

constexpr int PoolSize = 10;

} // namespace

void EnemyShooter::OnCreate() {
    ChangeWeapon(_weaponData);
    _stats = GetComponent<StatManager>();
    _canShoot = true;
}

void EnemyShooter::ChangeWeapon(Weapon weapon) {
    _currentWeapon = std::move(weapon);
    _bulletPool.emplace(true, _currentWeapon->BulletTemplate, PoolSize, Object());
}

float EnemyShooter::GetInfo(Trigger& shoot) {
    shoot = WhileAlive([this](Vector2 position, Vector2 direction) { PullTheTrigger(position, direction); });
    return _currentWeapon->Range;
}

void EnemyShooter::PullTheTrigger(Vector2 position, Vector2 direction) {
    if (!_canShoot) {
        Log::Info("Cannot Shoot");
        return;
    }
    try {
        Fire(position, direction);
    } catch (const std::exception& error) {
        LogShotError(error.what());
    }
}

void EnemyShooter::Fire(Vector2 position, Vector2 direction) {
    const Ref<Bullet> bullet = _bulletPool->GetElement<Bullet>();
    if (!bullet)
        return;
    // Cleared only once a bullet is in hand, so an empty pool leaves the gun ready for another
    // try.
    _canShoot = false;
    bullet->SetExplosionRadius(_weaponData->ExplosionRadius);
    bullet->SetExplosionEffect(_weaponData->ExplosionEffect);
    // A direction of length 0.5 at a range of 20 gives a throw vector of length 10.
    bullet->Throw(position, direction * _currentWeapon->Range,
                  WhileAlive([this](Bullet& ended) { EnableShooting(ended); }));

    if (const Seconds reload = _weaponData->ReloadSpeed; reload > 0s) {
        // The bonus shortens only the figure in the log, not the wait.
        Log::Info("Cooldown is {}", static_cast<float>(reload.count()) - _stats->GetStatBonus(UpgradeID::FireRate));
        _cooldown = After(reload, [this] { _canShoot = true; });
    }
}

void EnemyShooter::EnableShooting(Bullet& bullet) {
    _bulletPool->ReturnElement(bullet);
    bullet.OnBulletDestroyed = nullptr;
    // With a reload time the timer alone sets the flag, so a bullet that ends early does not
    // shorten the wait.
    if (_weaponData->ReloadSpeed <= 0s) {
        _cooldown.Cancel();
        _canShoot = true;
    }
}

} // namespace Halvik::Vexlings

#pragma once

#include "foundation/pool.h"
#include "match/data/weapon_data.h"

namespace Halvik::Vexlings {

class StatManager;

/// The gun that enemies carried before the spell hand. It reloads on a timer or, if its weapon has no reload time,
/// when the bullet is gone.
class EnemyShooter : public Component {
public:
    using Weapon = std::shared_ptr<const WeaponData>;
    using Trigger = std::function<void(Vector2 position, Vector2 direction)>;

    /// The blast's radius and effect and the reload time stay this weapon's, whatever is taken up later.
    explicit EnemyShooter(Weapon weaponData) : _weaponData(std::move(weaponData)) {}

    void OnCreate() override;

    const Weapon& CurrentWeapon() const { return _currentWeapon; }
    bool CanShoot() const { return _canShoot; }

    void ChangeWeapon(Weapon weapon);
    /// Hands out the trigger, and returns the weapon's range.
    float GetInfo(Trigger& shoot);
    /// The direction is a share of the range. Logs what goes wrong instead of throwing.
    void PullTheTrigger(Vector2 position, Vector2 direction);
    /// For the end of a bullet's flight.
    void EnableShooting(Bullet& bullet);

private:
    void Fire(Vector2 position, Vector2 direction);

    Weapon _weaponData;
    Weapon _currentWeapon;
    Ref<StatManager> _stats;
    std::optional<Utils::Pool> _bulletPool;
    ScopedSubscription _cooldown;
    bool _canShoot = false;
};

} // namespace Halvik::Vexlings

#pragma once

#include "combat/spells/weapon_mode.h"
#include "engine/tween/tween.h"
#include "foundation/pool.h"
#include "match/data/weapon_data.h"

namespace Halvik::Vexlings {

class PermanentUpgradeController;
class SkillButtonBar;
class StatManager;
class TargetOutlineDrawer;
class TeleportBullet;

/// The weapon that characters carried before the spell hand: a bazooka whose upgrades throw a grenade and a mine along
/// with it, and a rope. Only those two extras are launched; the shell and the rope are merely taken from their pools.
class PlayerShooter : public Component {
public:
    using Weapon = std::shared_ptr<const WeaponData>;
    using Trigger = std::function<void(Vector2 position, Vector2 direction)>;

    struct Setup {
        Weapon BazookaData;
        Weapon GrenadeData;
        Weapon SplitBullet;
        Weapon MineData;
        Weapon NinjaRopeData;
        Ref<SceneObject> BulletContainer;
        Ref<TargetOutlineDrawer> OutlineDrawer;
    };

    explicit PlayerShooter(Setup setup) : _setup(std::move(setup)) {}

    void Inject(Container& services) override;
    void OnCreate() override;

    const Weapon& CurrentWeapon() const { return _currentWeapon; }
    bool CanShoot() const { return _canShoot; }
    Vexlings::WeaponMode WeaponMode() const { return _weaponMode; }
    void SetWeaponMode(Vexlings::WeaponMode mode) { _weaponMode = mode; }

    /// Sets the mode and takes up its weapon.
    void ChangeWeaponMode(Vexlings::WeaponMode mode);
    void ChangeWeapon(Weapon weapon) { _currentWeapon = std::move(weapon); }
    /// When enabled, lets the card bar choose the mode.
    void NinjaRopeCallback(bool enabled);
    /// Hands out the trigger, and returns the weapon's range: 0 without one.
    float GetInfo(Trigger& shoot);
    /// Begins a turn, unarmed. The callback hears of every shell that comes back.
    void ShootingEnabled(Callback callback);
    void ActionsDone();
    /// Pops the loaded shell into view.
    void BulletActive();

    /// Logs what goes wrong instead of throwing.
    void PullTheTrigger(Vector2 position, Vector2 direction);
    void FireBazooka(Vector2 position, Vector2 direction);
    void FireNinjaRope(Vector2 position, Vector2 direction);
    void StartCooldown();

    // For the end of a flight.
    void EnableShooting(Bullet& bullet);
    void EnableShooting(TeleportBullet& rope);
    void GrenadeDestroyed(Bullet& grenade);
    void MineDestroyed(Bullet& mine);

private:
    /// Whether an upgrade allows one more of what it throws.
    bool HasSpare(std::string_view statId, int inFlight) const;
    /// The direction is a share of the weapon's range, and may be longer than 1.
    void ThrowExtra(Utils::Pool& pool, const WeaponData& weapon, Vector2 position, Vector2 direction,
                    std::function<void(Bullet&)> ended);
    void FireShell(Vector2 position, Vector2 direction);
    void ReloadIfDue();

    Setup _setup;
    Ref<StatManager> _stats;
    Ref<PermanentUpgradeController> _permanentUpgrades;
    Ref<SkillButtonBar> _skillBar;
    std::optional<Utils::Pool> _bulletPool;
    std::optional<Utils::Pool> _grenadePool;
    std::optional<Utils::Pool> _splitBulletPool;
    std::optional<Utils::Pool> _minePool;
    std::optional<Utils::Pool> _ninjaRopePool;
    /// Never made, so a split shell has nothing to split into.
    std::shared_ptr<Utils::Pool> _splitChildrenPool;
    Weapon _currentWeapon;
    /// The bazooka with the permanent upgrades.
    Weapon _upgradedWeaponData;
    Vexlings::WeaponMode _weaponMode = Vexlings::WeaponMode::None;
    Callback _actionsDone;
    Tween _cooldownIndicator;
    int _numberOfBullets = 0;
    int _numberOfGrenades = 0;
    int _numberOfMines = 0;
    bool _canShoot = false;
};

} // namespace Halvik::Vexlings

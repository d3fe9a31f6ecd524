/*
 * Carries a projectile from set-up through flight to its end. InitBullet stores the blast and the
 * range, Throw releases the bullet with a callback, and a touch, a detonation or too long a
 * distance leads to DestroyBullet, which hands the bullet to that callback. InitBullet has to come
 * before a launch that is given as a share of the range.
 */
#include "combat/bullets/bullet.h"

#include "contracts/game.h"
#include "contracts/upgrade_id.h"
#include "engine/log/log.h"
#include "engine/physics/collider_2d.h"
#include "match/data/weapon_data.h"
#include "match/levels/room_handler.h"
#include "match/progression/stat_manager.h"
#include "terrain/explosions/explosion.h"
#include "terrain/tilemap/tilemap_control.h"

#include <utility>

namespace Halvik::Vexlings {
namespace {

constexpr float MaxDistance = 200;

} // namespace

void LogShotError(std::string_view reason) {
    Log::Error("<color=red>ERROR</color>{}", reason);
}

void Bullet::Inject(Container& services) {
    _room = services.Get<RoomHandler>();
    _rigidbody2D = GetComponent<Rigidbody2D>();
}

void Bullet::OnFirstFrame() {
    _tilemap = _room->CurTilemap();
    _firstStart = Position();
}

void Bullet::OnUpdate() {
    Object().SetAngle(Heading(Body().Velocity()));
}

// A collider with the death tag ends the flight without a pattern blast.
void Bullet::OnTriggerEnter(Collider2D& other) {
    DestroyBullet();
    if (!other.HasTag(Game::DeathTag))
        ImpactExplosion(other.Position());
}

// Each stat is a factor: damage 10 with a stat of 1.5 gives 15. The explosion force is not scaled.
void Bullet::InitBullet(const StatManager& stats, const WeaponData& weaponData) {
    _damage = weaponData.Damage * stats.GetStatValue(UpgradeID::Damage);
    _explosionRadius = weaponData.ExplosionRadius * stats.GetStatValue(UpgradeID::ExplosionRadius);
    _range = weaponData.Range * stats.GetStatValue(UpgradeID::Range);
    _explosionForce = weaponData.ExplosionForce;
    _explosionEffect = weaponData.ExplosionEffect;
    _pattern = weaponData.ExplosionPattern;
    _init = true;
}

void Bullet::Throw(Vector2 position, Vector2 velocity, FlightEnded enableShooting) {
    // Detached first, so that the local scale of one is not multiplied by a parent's.
    Object().SetParent(nullptr);
    Object().SetLocalScale(Vector3::One);
    Object().SetPosition(position);
    OnBulletDestroyed = std::move(enableShooting);
    Body().SetVelocity(velocity);
}

void Bullet::ImpactExplosion(Vector3 pos) {
    if (!_pattern) {
        LogShotError(Object().Name() + " has no pattern to blast");
        return;
    }
    // Sliceable ground has no cells to place a pattern in.
    if (_tilemap)
        _tilemap->OnBulletHitTile(pos, *this);
}

void Bullet::DestroyBullet() {
    // Played before the callback, which receives the bullet and may move it away from where it
    // ended.
    PlayExplosion(_explosionEffect);
    // Emptied before the call, so a second end does not report again and a callback set during the
    // call survives.
    if (const FlightEnded ended = std::exchange(OnBulletDestroyed, nullptr))
        ended(*this);
}

void Bullet::CheckDistance() {
    if (_firstStart && Distance(Position(), *_firstStart) > MaxDistance)
        DestroyBullet();
}

void Bullet::Detonate() {
    // Both blasts read the bullet's position, so they come before the flight is reported over.
    ImpactExplosion(Position());
    Explosion::Explode(Position(), _explosionRadius, _explosionForce, _damage, false, false);
    DestroyBullet();
}

} // namespace Halvik::Vexlings

#pragma once

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "framework/effects/play_effect.h"

namespace Halvik::Utils {
class Pool;
}

namespace Halvik::Vexlings {

class ExplosionPattern;
class RoomHandler;
class StatManager;
class TilemapControl;
struct WeaponData;

/// Reports a shot that could not be carried out.
void LogShotError(std::string_view reason);

/// A pooled projectile. As it stands it points along its flight, ends at the first thing it touches and blasts its
/// pattern there; one that strays far from where it first started ends without a blast.
class Bullet : public Component {
public:
    using FlightEnded = std::function<void(Bullet&)>;

    /// Runs once, when the current flight ends.
    FlightEnded OnBulletDestroyed;

    void Inject(Container& services) override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnLateUpdate() override { CheckDistance(); }
    void OnTriggerEnter(Collider2D& other) override;

    bool Init() const { return _init; }
    float Damage() const { return _damage; }
    float ExplosionForce() const { return _explosionForce; }
    const Template<ExplosionPattern>& Pattern() const { return _pattern; }
    void SetExplosionRadius(float radius) { _explosionRadius = radius; }
    void SetExplosionEffect(Template<ParticleSystem> effect) { _explosionEffect = std::move(effect); }
    /// For a shooter to note where the bullet came from; the bullet does not use it.
    Ref<Utils::Pool> BulletPool() const { return _bulletPool; }
    void SetBulletPool(Ref<Utils::Pool> pool) { _bulletPool = std::move(pool); }
    Rigidbody2D& Body() const { return *_rigidbody2D; }

    /// Takes the blast and the range from the spell, multiplied by the caster's stats.
    virtual void InitBullet(const StatManager& stats, const WeaponData& weaponData);
    /// A direction up to 1 long is a share of the range; a longer one is the velocity itself. Only the kinds that are
    /// thrown do anything.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the callback.
    virtual void LaunchBullet(Vector2 /*position*/, Vector2 /*direction*/, FlightEnded /*enableShooting*/) {}
    /// Leaves its parent and flies from there, for a shooter that works out the velocity itself.
    void Throw(Vector2 position, Vector2 velocity, FlightEnded enableShooting);
    /// A bullet that was never set up has no pattern, and logs an error instead.
    virtual void ImpactExplosion(Vector3 pos);
    /// Ends the flight.
    virtual void DestroyBullet();
    void PlayExplosion(const Template<ParticleSystem>& explosion) const { PlayEffect(explosion, Position()); }
    void CheckDistance();

protected:
    Vector2 LaunchVelocity(Vector2 direction) const { return direction.Length() > 1 ? direction : direction * _range; }
    /// The pattern and a round blast, both where the bullet is, and then the end of the flight.
    void Detonate();

    Ref<TilemapControl> _tilemap;

private:
    Ref<RoomHandler> _room;
    Ref<Rigidbody2D> _rigidbody2D;
    Template<ExplosionPattern> _pattern;
    Template<ParticleSystem> _explosionEffect;
    Ref<Utils::Pool> _bulletPool;
    std::optional<Vector3> _firstStart;
    float _damage = 0;
    float _explosionForce = 0;
    float _explosionRadius = 0;
    float _range = 0;
    bool _init = false;
};

/// The plain shot.
class PlayerBullet : public Bullet {
public:
    void LaunchBullet(Vector2 position, Vector2 direction, FlightEnded enableShooting) override {
        Throw(position, LaunchVelocity(direction), std::move(enableShooting));
    }
};

} // namespace Halvik::Vexlings

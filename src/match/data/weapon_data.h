#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace Halvik::Engine {
class ParticleSystem;
}

namespace Halvik::Vexlings {

class Bullet;
class ExplosionPattern;

/// One spell: what it fires, what that does, what it costs and how its card looks.
struct WeaponData {
    std::string Id{};
    Template<Bullet> BulletTemplate{};
    Template<Vexlings::ExplosionPattern> ExplosionPattern{};
    /// The launch speed at full stick, in units per second.
    float Range = 15;
    float ExplosionRadius = 2;
    float Damage = 2;
    float ExplosionForce = 10;
    /// The time between two shots of a shooter that reloads.
    Seconds ReloadSpeed = 1s;
    int ManaCost = 1;
    Template<ParticleSystem> ExplosionEffect{};
    /// Cast by tapping its card instead of aiming.
    bool ClickToCast = false;
    /// The shards that unlock it.
    int AmountToComplete = 5;
    Sprite UISelected{};
    Sprite UIDeselected{};
    Sprite UIInactive{};
};

} // namespace Halvik::Vexlings

#pragma once

#include "combat/bullets/bullet.h"
#include "engine/render/sprite.h"
#include "match/data/weapon_data.h"

namespace Halvik::Vexlings {

/// What a bullet looks like in flight.
struct BulletLook {
    Sprite Picture;
    Template<ParticleSystem> Trail;
};

Template<Bullet> PlainBulletTemplate(const std::string& name, const BulletLook& look);
Template<Bullet> RopeTemplate(const std::string& name, const BulletLook& look);
Template<Bullet> GrenadeTemplate(const std::string& name, const BulletLook& look, Seconds fuse);
Template<Bullet> MineTemplate(const std::string& name, const BulletLook& look);
Template<Bullet> SplitBulletTemplate(const std::string& name, const BulletLook& look,
                                     const Template<ParticleSystem>& smokePuff);
/// The pellet burns out with the spell's effect.
Template<Bullet> NapalmPelletTemplate(const BulletLook& look, const WeaponData& spell);

} // namespace Halvik::Vexlings

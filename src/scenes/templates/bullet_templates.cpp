/*
 * Makes templates for the bullets. A template keeps its own copies of the look and the numbers in
 * a lambda, and adds components only when a bullet is instantiated from it: first body, trail and
 * picture, then colliders, and last the Bullet component, which it returns. Shots carry nothing
 * but a small trigger, while grenades, mines and pellets are solid balls; mines and pellets add a
 * slightly wider trigger around the ball.
 */
#include "scenes/templates/bullet_templates.h"

#include "combat/aiming/trajectory.h"
#include "combat/bullets/grenade_bullet.h"
#include "combat/bullets/mine_bullet.h"
#include "combat/bullets/napalm_pellet.h"
#include "combat/bullets/split_bullet.h"
#include "combat/bullets/teleport_bullet.h"
#include "contracts/draw_order.h"
#include "contracts/game.h"
#include "contracts/layers.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"

namespace Halvik::Vexlings {
namespace {

// The barrel clears its wizard by half a unit, so nothing here may be as large.
constexpr float ShotRadius = 0.15f;
constexpr float BallRadius = 0.4f;
// The ball of 0.4 is solid, so the trigger must reach past it to notice what the ball rests
// against: 0.46 leaves a rim of 0.06, still under the half unit of clearance.
constexpr float MineSensorRadius = 0.46f;
constexpr float FlameRadius = 0.46f;

// The body's settings come by value, so a caller names just what differs. GravityScale is
// overwritten here, whatever the caller passed, so that all these bullets fall alike.
void AddFlight(SceneObject& bullet, const BulletLook& look, Layer layer, Rigidbody2D::Setup body = {}) {
    bullet.SetTag(Game::BulletTag);
    bullet.SetLayer(layer);
    body.GravityScale = ShotGravityScale;
    bullet.AddComponent<Rigidbody2D>(body);
    look.Trail.Instantiate({.Parent = &bullet});
    bullet.AddComponent<SpriteRenderer>(look.Picture, DrawOrder::Projectiles);
}

void AddSensor(SceneObject& bullet, float radius) {
    bullet.AddComponent<CircleCollider2D>(radius, Collider2D::Setup{.IsTrigger = true});
}

/// A ball that stays where it lands.
void AddStickyBall(SceneObject& bullet, const BulletLook& look) {
    // Fixed rotation stops it from rolling and the high friction from sliding. Continuous
    // collision keeps a fast ball from skipping through thin ground between two physics steps.
    AddFlight(bullet, look, Layers::Bullet, {.FixedRotation = true, .ContinuousCollision = true});
    bullet.AddComponent<CircleCollider2D>(BallRadius, Collider2D::Setup{.Friction = 10});
}

/// A shot that passes through nothing and ends at its first touch.
template <class Kind, class... Args>
Template<Bullet> ShotTemplate(const std::string& name, const BulletLook& look, Layer layer, Args... args) {
    // Captures by value, since the template may outlive the caller's look and arguments.
    return {name, [=](SceneObject& bullet) -> Bullet& {
                AddFlight(bullet, look, layer);
                AddSensor(bullet, ShotRadius);
                return bullet.AddComponent<Kind>(args...);
            }};
}

} // namespace

Template<Bullet> PlainBulletTemplate(const std::string& name, const BulletLook& look) {
    return ShotTemplate<PlayerBullet>(name, look, Layers::Bullet);
}

Template<Bullet> RopeTemplate(const std::string& name, const BulletLook& look) {
    // The first layer is the bullet's own; the second goes to the TeleportBullet constructor.
    return ShotTemplate<TeleportBullet>(name, look, Layers::Rope, Layers::Ground);
}

Template<Bullet> SplitBulletTemplate(const std::string& name, const BulletLook& look,
                                     const Template<ParticleSystem>& smokePuff) {
    return ShotTemplate<SplitBullet>(name, look, Layers::Bullet, smokePuff);
}

Template<Bullet> GrenadeTemplate(const std::string& name, const BulletLook& look, Seconds fuse) {
    return {name, [=](SceneObject& bullet) -> Bullet& {
                // It must bounce enough to arm itself on flat ground, and then stop rolling.
                AddFlight(bullet, look, Layers::Bullet, {.AngularDrag = 12, .ContinuousCollision = true});
                bullet.AddComponent<CircleCollider2D>(BallRadius,
                                                      Collider2D::Setup{.Friction = 4, .Bounciness = 0.35f});
                return bullet.AddComponent<GrenadeBullet>(fuse);
            }};
}

Template<Bullet> MineTemplate(const std::string& name, const BulletLook& look) {
    return {name, [=](SceneObject& bullet) -> Bullet& {
                AddStickyBall(bullet, look);
                AddSensor(bullet, MineSensorRadius);
                return bullet.AddComponent<MineBullet>();
            }};
}

Template<Bullet> NapalmPelletTemplate(const BulletLook& look, const WeaponData& spell) {
    // The spell is copied once, here, so the pellets of this template share one WeaponData that
    // does not depend on the caller's object.
    const NapalmPellet::Setup setup{.BurnOutEffect = spell.ExplosionEffect,
                                    .Data = std::make_shared<WeaponData>(spell)};
    return {spell.Id, [=](SceneObject& bullet) -> Bullet& {
                AddStickyBall(bullet, look);
                AddSensor(bullet, FlameRadius);
                return bullet.AddComponent<NapalmPellet>(setup);
            }};
}

} // namespace Halvik::Vexlings

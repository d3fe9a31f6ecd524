/*
 * Turns a projectile's contact into a teleport, and destroys the projectile when the teleporter
 * calls back. LaunchBullet settles first whether the flight counts, and OnTriggerEnter ignores
 * contacts when it does not.
 */
#include "combat/bullets/teleport_bullet.h"

#include "combat/spells/teleporter.h"
#include "contracts/game.h"
#include "engine/physics/physics_2d.h"
#include "match/data/weapon_data.h"
#include "terrain/tilemap/tilemap_control.h"

namespace Halvik::Vexlings {
namespace {

constexpr float ClearanceRadius = 0.25f;

} // namespace

bool IsRope(const WeaponData& spell) {
    return spell.BulletTemplate && dynamic_cast<const TeleportBullet*>(&spell.BulletTemplate.Prototype());
}

void TeleportBullet::LaunchBullet(Vector2 position, Vector2 direction, FlightEnded enableShooting) {
    Object().SetPosition(position);
    _insideGround = Physics2D::CircleCast(position, ClearanceRadius, Vector2::Zero, 0, _ground).has_value();
    if (_insideGround)
        AfterFrames(1, [this] { DestroyBullet(); });
    Body().SetVelocity(LaunchVelocity(direction));
    OnBulletDestroyed = std::move(enableShooting);
}

void TeleportBullet::OnTriggerEnter(Collider2D& other) {
    if (_insideGround)
        return;
    // Such a collider takes the rope's speed but does not end its flight: the body stays dynamic,
    // and a later contact can still teleport.
    if (other.HasTag(Game::StopBulletsTag)) {
        Body().SetVelocity(Vector2::Zero);
        return;
    }

    Body().SetType(BodyType::Static);
    const Vector3 target = _tilemap ? _tilemap->GetTeleportPosition(Position(), other.Position()) : Position();
    _teleporter->Teleport(target, [this] {
        DestroyBullet();
        // LaunchBullet sets a velocity but no body type, so the type changed above is put back
        // here.
        Body().SetType(BodyType::Dynamic);
    });
}

} // namespace Halvik::Vexlings

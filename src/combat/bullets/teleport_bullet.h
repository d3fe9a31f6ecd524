#pragma once

#include "combat/bullets/bullet.h"

namespace Halvik::Vexlings {

class Teleporter;

/// The rope: its caster is teleported to where it lands. It stays below its caster while it flies, so the match waits
/// for it.
class TeleportBullet : public Bullet {
public:
    explicit TeleportBullet(LayerMask ground) : _ground(ground) {}

    void OnTriggerEnter(Collider2D& other) override;

    Ref<Vexlings::Teleporter> Teleporter() const { return _teleporter; }
    void SetTeleporter(Ref<Vexlings::Teleporter> teleporter) { _teleporter = std::move(teleporter); }

    /// A rope that starts inside the ground ends a frame later and takes nobody anywhere.
    void LaunchBullet(Vector2 position, Vector2 direction, FlightEnded enableShooting) override;

private:
    LayerMask _ground;
    Ref<Vexlings::Teleporter> _teleporter;
    bool _insideGround = false;
};

/// Whether the spell throws one.
bool IsRope(const WeaponData& spell);

} // namespace Halvik::Vexlings

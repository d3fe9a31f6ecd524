/*
 * Ignores contacts other than characters, whose touch sets off the pattern and the round blast at
 * the mine's own position.
 */
#include "combat/bullets/mine_bullet.h"

#include "contracts/game.h"
#include "engine/physics/collider_2d.h"

namespace Halvik::Vexlings {

void MineBullet::OnTriggerEnter(Collider2D& other) {
    if (other.HasTag(Game::PlayerTag) || other.HasTag(Game::EnemyTag))
        OnHit();
}

void MineBullet::LaunchBullet(Vector2 position, Vector2 direction, FlightEnded enableShooting) {
    Throw(position, LaunchVelocity(direction), std::move(enableShooting));
}

} // namespace Halvik::Vexlings

/*
 * Finds what a round blast touches and applies its effects object by object. Explode picks the
 * targets and decides what a player is spared, while Strike asks the target which effects it is
 * open to, so other kinds of blast can share it.
 */
#include "terrain/explosions/explosion.h"

#include "contracts/game.h"
#include "contracts/i_explodable.h"
#include "contracts/i_has_hp.h"
#include "contracts/i_takes_fall_damage.h"
#include "engine/physics/physics_2d.h"

#include <array>

namespace Halvik::Vexlings::Explosion {

void Explode(Vector3 pos, float range, float force, float damage, bool ignorePlayerDamage, bool ignorePlayerExplosion) {
    // On the stack, since a defeat can set off another blast while this one is still going through its hits.
    std::array<CastHit, MaxHits> results;
    // A cast of no length tests just the circle where it stands.
    for (const CastHit& hit : Physics2D::CircleCastAll(pos.XY(), range, Vector2::Zero, 0, results)) {
        const SceneObject& target = hit.Collider->Object();
        const auto body = target.GetComponentInParent<Rigidbody2D>();
        if (!body)
            continue;
        // The tag is read from the body, which may sit on a parent of the collider that was hit.
        const bool isPlayer = body->Object().HasTag(Game::PlayerTag);
        Strike(target, pos.XY(), isPlayer && ignorePlayerExplosion ? std::nullopt : std::optional(force),
               isPlayer && ignorePlayerDamage ? std::nullopt : std::optional(damage));
    }
}

void Strike(const SceneObject& target, Vector2 point, std::optional<float> force, std::optional<float> damage) {
    if (const auto explodable = target.GetComponent<IExplodable>(); explodable && force)
        explodable->GetExploded(point, *force, true);
    // Depends on neither force nor damage, so a target spared both is still marked as falling.
    if (const auto faller = target.GetComponent<ITakesFallDamage>())
        faller->CurrentlyFalling(true);
    if (const auto health = target.GetComponent<IHasHP>(); health && damage)
        health->ChangeHP(-*damage, false);
}

} // namespace Halvik::Vexlings::Explosion

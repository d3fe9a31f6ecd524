/*
 * Turns collisions into health loss through the IHasHP found on the same object, with separate
 * rules for terrain and rocks.
 */
#include "combat/character/obstacle_damage.h"

#include "contracts/game.h"
#include "contracts/i_has_hp.h"
#include "engine/physics/collision_2d.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

constexpr float FastestHarmlessTerrain = 3;
constexpr float LeastTerrainDamage = 10;
constexpr float TerrainDamagePerMass = 4;
constexpr float RockDamage = 10;

} // namespace

void ObstacleDamage::OnFirstFrame() {
    _hp = GetComponent<IHasHP>();
}

void ObstacleDamage::OnCollisionEnter(const Collision2D& collision) {
    if (collision.Other.HasTag(Game::TerrainTag)) {
        const auto body = collision.Other.Body();
        // Terrain is judged by its own speed, so walking into a resting piece does no harm. A mass
        // of 5 costs 20 health, and anything up to 2.5 costs the minimum of 10.
        if (body && body->Type() == BodyType::Dynamic && body->Speed() > FastestHarmlessTerrain)
            _hp->ChangeHP(-std::max(LeastTerrainDamage, TerrainDamagePerMass * body->Mass()), false);
    }
    // Here the relative speed counts, so running into a still rock can hurt too.
    if (collision.Other.HasTag(Game::RockTag) && collision.RelativeVelocity.Length() > Game::FallDamageThreshold)
        _hp->ChangeHP(-RockDamage, false);
}

} // namespace Halvik::Vexlings

/*
 * Tosses a pellet, starts its burn at the first touch, deals damage in ticks and finally returns
 * it to its pool.
 */
#include "combat/bullets/napalm_pellet.h"

#include "contracts/game.h"
#include "contracts/i_has_hp.h"
#include "engine/physics/collider_2d.h"
#include "engine/random/random.h"
#include "foundation/pool.h"
#include "match/data/weapon_data.h"

#include <utility>

namespace Halvik::Vexlings {

void NapalmPellet::OnFirstFrame() {
    Every(_setup.DamageInterval, [this] { _damageTick = true; });
}

void NapalmPellet::Spawned(std::shared_ptr<Utils::Pool> pool, float duration) {
    // The absolute value turns a downward toss up: (0.3,-0.6) becomes (0.3,0.6).
    const Vector2 toss = Random().InsideUnitCircle();
    Body().AddImpulse(Vector2{toss.x, std::abs(toss.y)} * _setup.Data->Range);
    _napalmPool = std::move(pool);
    // A duration of 0.5 on a base of 2 s burns for 3 s.
    _napalmDuration = _setup.BaseDuration * (duration + 1);
}

void NapalmPellet::OnTriggerEnter(Collider2D& /*other*/) {
    // Further touches while burning do not start a second timer.
    if (!std::exchange(_cut, true))
        After(_napalmDuration, [this] { BurnOut(); });
}

void NapalmPellet::OnTriggerStay(Collider2D& other) {
    if (!_damageTick || other.HasTag(Game::PlayerTag))
        return;
    if (const auto health = other.GetComponent<IHasHP>()) {
        health->ChangeHP(-_setup.Data->Damage, false);
        // One tick hurts one target; it stays ready until something with health uses it up.
        _damageTick = false;
    }
}

void NapalmPellet::BurnOut() {
    // Cleared so that a reused pellet can catch fire again.
    _cut = false;
    PlayExplosion(_setup.BurnOutEffect);
    if (_napalmPool)
        _napalmPool->ReturnElement(*this);
    else
        Object().SetActive(false);
}

} // namespace Halvik::Vexlings

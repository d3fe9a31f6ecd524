/*
 * Holds the selected card and casts it. LaunchSpell takes a bullet from the card, sends it off and
 * gives it back to the card's pool on landing, while InstantCast acts on the caster's own
 * components. Both finish a successful cast by calling SpellLaunched, if it is set.
 */
#include "combat/spells/spell_invoker.h"

#include "combat/bullets/bullet.h"
#include "combat/spells/shield_handler.h"
#include "combat/spells/spell_data_instance.h"
#include "contracts/i_has_hp.h"
#include "framework/effects/play_effect.h"
#include "terrain/explosions/explosion_pattern.h"
#include "terrain/explosions/target_outline_drawer.h"

namespace Halvik::Vexlings {

float SpellInvoker::GetCurrentSpellRange() const {
    return _currentSpell ? _currentSpell->GetRange() : 0;
}

bool SpellInvoker::SetSpell(Card newSpell) {
    _currentSpell = std::move(newSpell);
    // The card is already stored, so selecting works without a drawer.
    if (!_outlineDrawer)
        return false;
    if (_currentSpell && _currentSpell->Pattern())
        _outlineDrawer->SetOutlinePattern(_currentSpell->Pattern().Prototype().ChildObjects());
    else
        _outlineDrawer->NoPattern();
    return false;
}

void SpellInvoker::LaunchSpell(Vector2 position, Vector2 dir) {
    // A local copy, since a SpellLaunched handler may clear the selection, as SpellSelector does.
    const Card spell = _currentSpell;
    const Ref<Bullet> bullet = spell ? spell->GetSpell() : nullptr;
    if (!bullet)
        return;
    // The flight keeps the card alive, since a human's is thrown away as soon as it is cast.
    bullet->LaunchBullet(position, dir, [spell](Bullet& landed) { spell->ReturnToPool(landed); });
    BulletLaunched.Emit(*bullet);
    if (SpellLaunched)
        SpellLaunched(spell);
}

void SpellInvoker::InstantCast(const Card& spell) {
    const WeaponData& data = *spell->InstanceData();
    // Ids must match exactly. A heal takes its amount from Damage, and the false adds it to the
    // health instead of setting it.
    if (data.Id == "heal")
        GetComponent<IHasHP>()->ChangeHP(data.Damage, false);
    else if (data.Id == "shield")
        GetComponent<ShieldHandler>()->AddShieldHP(1);
    else
        return;

    // With no bullet to show it, the effect plays on the caster.
    PlayEffect(data.ExplosionEffect, Position());
    if (SpellLaunched)
        SpellLaunched(spell);
}

} // namespace Halvik::Vexlings

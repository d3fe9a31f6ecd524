/*
 * Builds and hands out the bullets of one spell. The constructor makes a pool unless the spell is
 * cast by a click. GetSpell prepares a bullet from that pool, and ReturnToPool takes it back.
 */
#include "combat/spells/spell_data_instance.h"

#include "combat/bullets/teleport_bullet.h"

namespace Halvik::Vexlings {

SpellDataInstance::SpellDataInstance(std::shared_ptr<const WeaponData> spellData, SceneObject& bulletContainer,
                                     Ref<StatManager> stats, Ref<Teleporter> teleporter)
    : _instanceData(std::move(spellData)), _statsManager(std::move(stats)), _teleporter(std::move(teleporter)) {
    constexpr int InitialBullets = 2;
    if (!_instanceData->ClickToCast) {
        _spellPool.emplace(true, _instanceData->BulletTemplate, InitialBullets, bulletContainer);
        _pattern = _instanceData->ExplosionPattern;
    }
}

Ref<Bullet> SpellDataInstance::GetSpell() {
    Ref<Bullet> bullet = _spellPool ? _spellPool->GetElement<Bullet>() : nullptr;
    if (const auto rope = bullet.As<TeleportBullet>())
        rope->SetTeleporter(_teleporter);
    // A bullet that comes back from the pool is already set up, so InitBullet is skipped on later
    // launches.
    if (bullet && !bullet->Init())
        bullet->InitBullet(*_statsManager, *_instanceData);
    return bullet;
}

// Needs a card with a pool; a click-to-cast card has none to dereference.
void SpellDataInstance::ReturnToPool(Bullet& myBullet) {
    _spellPool->ReturnElement(myBullet);
}

} // namespace Halvik::Vexlings

#pragma once

#include "foundation/pool.h"
#include "match/data/weapon_data.h"

namespace Halvik::Vexlings {

class StatManager;
class Teleporter;

/// One card of a hand: a spell with its own pool of bullets. A spell that is cast by a tap has neither pool nor
/// pattern.
class SpellDataInstance {
public:
    /// Only a rope needs the teleporter.
    SpellDataInstance(std::shared_ptr<const WeaponData> spellData, SceneObject& bulletContainer, Ref<StatManager> stats,
                      Ref<Teleporter> teleporter);

    const std::shared_ptr<const WeaponData>& InstanceData() const { return _instanceData; }
    const Template<ExplosionPattern>& Pattern() const { return _pattern; }
    float GetRange() const { return _instanceData->Range; }

    /// A bullet ready to launch, or empty. Each is set up once, with the stats of that moment.
    Ref<Bullet> GetSpell();
    void ReturnToPool(Bullet& myBullet);

private:
    std::shared_ptr<const WeaponData> _instanceData;
    Ref<StatManager> _statsManager;
    Ref<Teleporter> _teleporter;
    std::optional<Utils::Pool> _spellPool;
    Template<ExplosionPattern> _pattern;
};

} // namespace Halvik::Vexlings

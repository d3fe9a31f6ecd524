/*
 * Collects the unlocked spells without duplicates and deals random ones from them.
 */
#include "match/progression/spell_inventory.h"

#include "foundation/linq_extensions.h"

#include <algorithm>

namespace Halvik::Vexlings {

void SpellInventory::AddWeaponToInventory(std::shared_ptr<const WeaponData> spell) {
    // Compares by Id and not by pointer, so a second object for the same spell is dropped as well.
    if (std::ranges::find(_weaponData, spell->Id, &WeaponData::Id) == _weaponData.end())
        _weaponData.push_back(std::move(spell));
}

std::shared_ptr<const WeaponData> SpellInventory::GetRandomWeapon() const {
    return _weaponData.empty() ? nullptr : Utils::LinqExtensions::GetRandomElement(_weaponData);
}

std::vector<std::shared_ptr<const WeaponData>> SpellInventory::GetInitialPool() const {
    // The draws may repeat a spell. With nothing unlocked the pool holds four nulls and is not
    // empty.
    std::vector<std::shared_ptr<const WeaponData>> pool(InitialPoolSize);
    std::ranges::generate(pool, [this] { return GetRandomWeapon(); });
    return pool;
}

} // namespace Halvik::Vexlings

/*
 * Finds spells by id with a linear search and logs a warning when nothing suitable turns up.
 */
#include "match/data/all_spells.h"

#include "engine/log/log.h"

#include <algorithm>

namespace Halvik::Vexlings {

std::shared_ptr<const WeaponData> AllSpells::GetSpell(std::string_view id) const {
    // The projection dereferences the entries, so none may be null. Of two equal ids the first
    // wins.
    const auto spell = std::ranges::find(SpellList, id, &WeaponData::Id);
    if (spell != SpellList.end())
        return *spell;
    Log::Warning("Spell with id {} does not exist in the list", id);
    return nullptr;
}

Sprite AllSpells::GetSprite(std::string_view id) const {
    const auto spell = std::ranges::find(SpellList, id, &WeaponData::Id);
    // A spell without a selected card counts as missing.
    if (spell != SpellList.end() && (*spell)->UISelected)
        return (*spell)->UISelected;
    Log::Warning("Sprite with id {} does not exist in the list", id);
    return {};
}

} // namespace Halvik::Vexlings

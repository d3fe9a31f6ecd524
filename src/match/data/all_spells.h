#pragma once

#include "match/data/weapon_data.h"

namespace Halvik::Vexlings {

/// The catalogue of the spells that a player can own.
struct AllSpells {
    std::vector<std::shared_ptr<const WeaponData>> SpellList{};

    /// Warns and gives null when there is no such spell.
    std::shared_ptr<const WeaponData> GetSpell(std::string_view id) const;
    /// The spell's selected card. Warns and gives an empty sprite when there is none.
    Sprite GetSprite(std::string_view id) const;
};

} // namespace Halvik::Vexlings

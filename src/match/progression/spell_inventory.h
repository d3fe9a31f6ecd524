#pragma once

#include "match/data/all_spells.h"

namespace Halvik::Vexlings {

/// The spells that the player has unlocked, from which a human's cards are dealt. It is never saved: the battle deck
/// fills it from the shard progress.
class SpellInventory {
public:
    static constexpr int InitialPoolSize = 4;

    explicit SpellInventory(std::shared_ptr<const AllSpells> spells) : _spells(std::move(spells)) {}

    /// The whole catalogue, unlocked or not.
    const std::shared_ptr<const AllSpells>& Spells() const { return _spells; }

    /// Does nothing for a spell that is unlocked already.
    void AddWeaponToInventory(std::shared_ptr<const WeaponData> spell);
    /// Null while nothing is unlocked.
    std::shared_ptr<const WeaponData> GetRandomWeapon() const;
    /// A starting hand of independent draws.
    std::vector<std::shared_ptr<const WeaponData>> GetInitialPool() const;

private:
    std::shared_ptr<const AllSpells> _spells;
    std::vector<std::shared_ptr<const WeaponData>> _weaponData;
};

} // namespace Halvik::Vexlings

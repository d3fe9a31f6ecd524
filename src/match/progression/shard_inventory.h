#pragma once

#include "framework/save/i_save_system.h"
#include "match/progression/shard_progress.h"
#include "match/progression/spell_inventory.h"

namespace Halvik::Vexlings {

/// The shards that the player has collected of each spell, saved on every change.
class ShardInventory {
public:
    ShardInventory(Ref<ISaveSystem> saveSystem, const SpellInventory& spellInventory)
        : _saveSystem(std::move(saveSystem)), _spells(spellInventory.Spells()) {}

    /// Starts over from the save. A list that cannot be read is logged and counts as empty.
    void LoadShardProgress();
    /// Gives the spell's progress afterwards. A spell that is complete takes no more shards.
    ShardProgress AddShardProgress(const std::shared_ptr<const WeaponData>& spell, int amount);

    /// In the order the spells got their first shards.
    const std::vector<ShardProgress>& ShardsInProgress() const { return _shardsInProgress; }
    const std::vector<ShardProgress>& GetShards() const { return _shardsInProgress; }

private:
    /// A saved entry for a spell that this catalogue lacks; it keeps its place in the save.
    struct UnknownEntry {
        std::ptrdiff_t Place;
        ShardData Data;
    };

    ShardProgress* Find(std::string_view id);
    ShardProgress& Add(const std::shared_ptr<const WeaponData>& spell, int amount);
    void Save() const;

    Ref<ISaveSystem> _saveSystem;
    std::shared_ptr<const AllSpells> _spells;
    std::vector<ShardProgress> _shardsInProgress;
    std::vector<UnknownEntry> _unknownEntries;
    bool _loaded = false;
};

} // namespace Halvik::Vexlings

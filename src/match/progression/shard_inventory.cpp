/*
 * Keeps the shards collected for each spell and writes the whole list to the save after a change.
 * Loading sorts the stored entries into those whose spell is known and those whose spell is not.
 * Unknown ones take no part in the game but are put back in their places by Save, so their
 * progress is not lost.
 */
#include "match/progression/shard_inventory.h"

#include "contracts/game.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Halvik::Vexlings {

void ShardInventory::LoadShardProgress() {
    _loaded = true;
    _shardsInProgress.clear();
    _unknownEntries.clear();

    std::vector<ShardData> saved;
    Lite::Utils::TrySaveOperation(
        [&] { saved = _saveSystem->GetValue<std::vector<ShardData>>(Game::ShardProgressKey); });
    for (const ShardData& entry : saved) {
        if (const auto spell = _spells->GetSpell(entry.ID))
            Add(spell, entry.CurrentShards);
        else
            _unknownEntries.push_back({std::ssize(_shardsInProgress) + std::ssize(_unknownEntries), entry});
    }
    if (!saved.empty())
        Save();
}

ShardProgress ShardInventory::AddShardProgress(const std::shared_ptr<const WeaponData>& spell, int amount) {
    // Saving a list that was never loaded would replace the stored one.
    if (!_loaded)
        LoadShardProgress();
    // A completed spell takes no more shards, so there is nothing to save.
    if (const ShardProgress* existing = Find(spell->Id); existing && existing->IsCompleted())
        return *existing;
    ShardProgress progress = Add(spell, amount);
    Save();
    return progress;
}

// The pointer holds only until the list grows, because new entries can move the others.
ShardProgress* ShardInventory::Find(std::string_view id) {
    const auto found =
        std::ranges::find_if(_shardsInProgress, [id](const ShardProgress& entry) { return entry.SaveData.ID == id; });
    return found == _shardsInProgress.end() ? nullptr : &*found;
}

ShardProgress& ShardInventory::Add(const std::shared_ptr<const WeaponData>& spell, int amount) {
    ShardProgress* progress = Find(spell->Id);
    if (!progress)
        progress = &_shardsInProgress.emplace_back(ShardProgress{spell, {spell->Id, 0}});
    else if (progress->IsCompleted())
        return *progress;

    // The amount may come from a save, which can hold any number.
    const std::int64_t total = std::int64_t{progress->CurrentShards()} + amount;
    // The sum is made in 64 bits so that it cannot overflow before it is limited: 3 plus -10 gives
    // 0, and the largest int plus 5 stays the largest int.
    progress->SetCurrentShards(static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max())));
    return *progress;
}

void ShardInventory::Save() const {
    std::vector<ShardData> list;
    for (const ShardProgress& progress : _shardsInProgress)
        list.push_back(progress.SaveData);
    // Places rise along this list, so each insertion leaves the earlier ones where they are: A, B
    // becomes A, X, B.
    for (const UnknownEntry& entry : _unknownEntries)
        list.insert(list.begin() + entry.Place, entry.Data);
    _saveSystem->TrySetValue(Game::ShardProgressKey, list);
}

} // namespace Halvik::Vexlings

#pragma once

#include "framework/save/save_codec.h"
#include "match/data/weapon_data.h"

namespace Halvik::Vexlings {

/// The saved form of one spell's progress.
struct ShardData {
    std::string ID{};
    int CurrentShards = 0;

    friend bool operator==(const ShardData&, const ShardData&) = default;
};

/// How far the player has come towards one spell.
struct ShardProgress {
    std::shared_ptr<const WeaponData> SpellData{};
    ShardData SaveData{};

    int CurrentShards() const { return SaveData.CurrentShards; }
    void SetCurrentShards(int shards) { SaveData.CurrentShards = shards; }
    bool IsCompleted() const { return CurrentShards() >= SpellData->AmountToComplete; }
};

} // namespace Halvik::Vexlings

namespace Halvik::Lite::Utils {

template <>
struct SaveCodec<std::vector<Vexlings::ShardData>> {
    static std::string Encode(const std::vector<Vexlings::ShardData>& value);
    static std::optional<std::vector<Vexlings::ShardData>> Decode(const std::string& text);
};

} // namespace Halvik::Lite::Utils

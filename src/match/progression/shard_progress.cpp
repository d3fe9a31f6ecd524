/*
 * Turns a list of shard records into JSON text for the save and back, in the same order. Encode
 * and Decode must agree on the two keys, or saved progress can no longer be read.
 */
#include "match/progression/shard_progress.h"

#include "framework/save/save_json.h"

#include <fmt/format.h>

namespace Halvik::Lite::Utils {

using ShardList = std::vector<Vexlings::ShardData>;

std::string SaveCodec<ShardList>::Encode(const ShardList& value) {
    std::vector<std::string> entries;
    // The format puts no quotes around the ID, so the string codec has to supply them.
    for (const auto& [id, shards] : value)
        entries.push_back(fmt::format(R"({{"ID":{},"CurrentShards":{}}})", SaveCodec<std::string>::Encode(id), shards));
    return fmt::format("[{}]", fmt::join(entries, ","));
}

std::optional<ShardList> SaveCodec<ShardList>::Decode(const std::string& text) {
    constexpr std::string_view Expected = "a list of shard records";
    const SaveJson::Json json = SaveJson::Parse(text);
    // JSON null gives no list at all, whereas [] passes the check below and gives an empty one.
    if (json.is_null())
        return std::nullopt;
    SaveJson::Require(json.is_array(), Expected);

    ShardList list;
    for (const SaveJson::Json& entry : json) {
        SaveJson::Require(entry.contains("ID") && entry.contains("CurrentShards"), Expected);
        list.push_back({SaveJson::ToString(entry["ID"]), SaveJson::ToInt(entry["CurrentShards"])});
    }
    return list;
}

} // namespace Halvik::Lite::Utils

/*
 * Gives analytics a player id that stays the same between runs, by preferring the id in the save
 * file to a fresh hash of the device's identifier.
 */
#include "analytics/user_id_manager.h"

#include "engine/platform/device.h"

namespace Halvik::Analytics {
namespace {

constexpr const char* UserIdKey = "userId";

} // namespace

std::string SHA256Util::Hash(std::string_view value) {
    return Digest::ToHex(Digest::Sha256(value));
}

UserIdManager::UserIdManager() : _saveSystem({.FileName = "Analytics", .SaveCooldownFrequency = 0s, .UseHash = false}) {
    Lite::Utils::TrySaveOperation([this] { _saveSystem.InitSaveData(); });
}

std::string UserIdManager::GetUserId() {
    std::string id;
    // A read that fails leaves the id empty, just like a missing entry, so both lead to the hash.
    Lite::Utils::TrySaveOperation([&] { id = _saveSystem.GetValue<std::string>(UserIdKey); });
    if (id.empty())
        id = SHA256Util::Hash(DeviceUniqueIdentifier());
    _saveSystem.TrySetValue(UserIdKey, id);
    return id;
}

} // namespace Halvik::Analytics

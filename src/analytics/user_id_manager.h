#pragma once

#include "framework/save/save_system_json.h"

namespace Halvik::Analytics {

namespace SHA256Util {

/// 64 lowercase hexadecimal digits.
std::string Hash(std::string_view value);

} // namespace SHA256Util

/// The id that analytics know the player by: a hash of the device's identifier, kept in a save file of its own. Trouble
/// with that file is logged, and the id is then derived again.
class UserIdManager {
public:
    UserIdManager();

    /// A stored id wins over the device's. Either way it is written back.
    std::string GetUserId();

private:
    Lite::Utils::SaveSystemJson _saveSystem;
};

} // namespace Halvik::Analytics

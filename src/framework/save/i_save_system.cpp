/*
 * Holds the parts of the save interface that need no template: the guard around a save operation
 * and the reports for values that cannot be used.
 */
#include "framework/save/i_save_system.h"

#include "engine/log/log.h"
#include "engine/reactive/owner.h"

namespace Halvik::Lite::Utils {

// Catches std::system_error, which is a runtime_error; the std::invalid_argument for a bad key is
// a logic_error and passes through.
bool TrySaveOperation(const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("HALVIK LITE: {}", error.what());
        return false;
    }
}

void ISaveSystem::ReportUnreadable(const std::string& key, const SaveFormatError& error) {
    Log::Warning("HALVIK LITE: Using the default for {}: {}", key, error.what());
}

void ISaveSystem::ThrowNullValue(const std::type_info& type) {
    throw SaveFormatError("Trying to get value of type " + TypeName(type) +
                          " from save system. The saved value and default value was null");
}

} // namespace Halvik::Lite::Utils

/*
 * Asks SDL for the program's folder and the user's folder, strips the closing separator, and falls
 * back on another folder when SDL has none to give.
 */
#include "engine/platform/folders.h"

#include "engine/log/log.h"
#include "engine/render/backend/sdl_handle.h"

#include <SDL.h>

#include <filesystem>

namespace Halvik::Engine {
namespace {

using SdlPath = SdlHandle<char, SDL_free>;

/// SDL ends folders with a separator.
std::string Trimmed(const SdlPath& folder) {
    // For a path that ends in a separator, parent_path takes off just that: "/opt/game/" becomes
    // "/opt/game".
    return std::filesystem::path(folder.get()).parent_path();
}

} // namespace

std::string ProgramFolder() {
    const SdlPath folder(SDL_GetBasePath());
    // Without an answer from SDL, the working directory stands in.
    return folder ? Trimmed(folder) : ".";
}

std::string UserDataFolder(const std::string& programName) {
    if (const SdlPath folder{SDL_GetPrefPath("", programName.c_str())})
        return Trimmed(folder);
    std::string fallback = std::filesystem::temp_directory_path() / programName;
    Log::Warning("Saving to {} instead of the user's data folder: {}", fallback, SDL_GetError());
    return fallback;
}

} // namespace Halvik::Engine

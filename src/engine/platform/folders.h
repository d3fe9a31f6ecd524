#pragma once

#include "engine/namespace.h"

#include <string>

namespace Halvik::Engine {

/// Where the running program's file is, whatever the working directory.
std::string ProgramFolder();

/// The user's standard folder for a program's saves, made if need be. The temporary folder if that fails.
std::string UserDataFolder(const std::string& programName);

} // namespace Halvik::Engine

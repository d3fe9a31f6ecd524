#pragma once

#include "engine/namespace.h"

#include <string>
#include <string_view>

/// Whole files at a time. A failure throws a std::system_error that names the path.
namespace Halvik::Engine::Files {

bool Exists(const std::string& path);
std::string Read(const std::string& path);
/// Whenever the process or the machine stops, the path holds the old content or the new one, whole. Creates the folder
/// if it is missing.
void Replace(const std::string& path, std::string_view content);
/// Replaces a file that is in the way.
void Move(const std::string& from, const std::string& to);

} // namespace Halvik::Engine::Files

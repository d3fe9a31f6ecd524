#pragma once

#include "framework/save/save_codec.h"

#include <nlohmann/json.hpp>

/// Checked reads of stored JSON, for writing a SaveCodec. What does not fit throws a SaveFormatError.
namespace Halvik::Lite::Utils::SaveJson {

using Json = nlohmann::json;

Json Parse(const std::string& text);
void Require(bool fits, std::string_view expected);
int ToInt(const Json& json);
std::string ToString(const Json& json);

} // namespace Halvik::Lite::Utils::SaveJson

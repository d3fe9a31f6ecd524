#pragma once

#include "engine/namespace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvik::Engine {

using Bytes = std::vector<std::uint8_t>;

/// Digests of the published standards, and the text forms they travel in.
namespace Digest {

Bytes HmacMd5(std::string_view key, std::string_view message);
Bytes Sha256(std::string_view message);

/// Two lowercase digits to a byte.
std::string ToHex(const Bytes& bytes);
std::string ToBase64(const Bytes& bytes);
/// Nothing for a text that is not Base64.
std::optional<Bytes> FromBase64(std::string_view text);

} // namespace Digest
} // namespace Halvik::Engine

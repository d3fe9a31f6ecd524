/*
 * Wraps the hashes and Base64 of Mbed TLS, sizing each buffer before the library fills it. Failed
 * hashing or encoding throws through Check, while failed decoding returns nothing, since the text
 * itself may be at fault.
 */
#include "engine/platform/digest.h"

#include <fmt/format.h>
#include <mbedtls/base64.h>
#include <mbedtls/md.h>

#include <stdexcept>

namespace Halvik::Engine::Digest {
namespace {

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void Check(int status) {
    if (status != 0)
        throw std::runtime_error(fmt::format("Mbed TLS failed with status {}", status));
}

} // namespace

Bytes HmacMd5(std::string_view key, std::string_view message) {
    const mbedtls_md_info_t* md5 = mbedtls_md_info_from_type(MBEDTLS_MD_MD5);
    // The library gives the size for the algorithm: 16 bytes for MD5, 32 for SHA-256.
    Bytes digest(mbedtls_md_get_size(md5));
    Check(mbedtls_md_hmac(md5, BytesOf(key), key.size(), BytesOf(message), message.size(), digest.data()));
    return digest;
}

Bytes Sha256(std::string_view message) {
    const mbedtls_md_info_t* sha256 = mbedtls_md_info_from_type(MBEDTLS_MD_SHA256);
    Bytes digest(mbedtls_md_get_size(sha256));
    Check(mbedtls_md(sha256, BytesOf(message), message.size(), digest.data()));
    return digest;
}

std::string ToHex(const Bytes& bytes) {
    // The format applies to each joined byte, and its zero padding keeps the pairs aligned: 10 and
    // 255 give "0aff".
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string ToBase64(const Bytes& bytes) {
    // Four characters for every three bytes begun, and a terminator.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    std::size_t length = 0;
    Check(mbedtls_base64_encode(text.data(), text.size(), &length, bytes.data(), bytes.size()));
    // The length leaves out the terminator: 4 bytes need a buffer of 9 and yield 8 characters.
    text.resize(length);
    return {text.begin(), text.end()};
}

std::optional<Bytes> FromBase64(std::string_view text) {
    // Decoded data is never longer than its text, so this is room enough until the real length is
    // known.
    Bytes bytes(text.size());
    std::size_t length = 0;
    if (mbedtls_base64_decode(bytes.data(), bytes.size(), &length, BytesOf(text), text.size()) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace Halvik::Engine::Digest

/*
 * Converts single values to JSON text and back, checking type and range on the way in. Encode
 * picks a Write overload by type; Decode parses, sorts out null and hands the rest to the matching
 * Read. A misfit ends in Require, so callers have one exception type to catch.
 */
#include "framework/save/save_codec.h"

#include "framework/save/save_json.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace Halvik::Lite::Utils {
namespace SaveJson {

Json Parse(const std::string& text) {
    // The library's own exceptions are no runtime_error and would slip past the callers' handlers,
    // so a failed parse is tested for instead.
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    Require(!json.is_discarded(), "valid JSON");
    return json;
}

void Require(bool fits, std::string_view expected) {
    if (!fits)
        throw SaveFormatError(fmt::format("The saved text is not {}", expected));
}

int ToInt(const Json& json) {
    using Limits = std::numeric_limits<int>;
    // The range is checked first because get converts without checking: 2147483648 is refused, and
    // so is 3.0, which is no integer in JSON.
    Require(json.is_number_integer() && json.get<double>() >= Limits::min() && json.get<double>() <= Limits::max(),
            "a 32-bit whole number");
    return json.get<int>();
}

std::string ToString(const Json& json) {
    Require(json.is_string(), "a string");
    return json.get<std::string>();
}

} // namespace SaveJson

namespace {

using namespace SaveJson;

template <class T>
std::string Write(const T& value) {
    return Json(value).dump();
}

/// The shortest digits that read back as the same float, always with a decimal point.
std::string Write(float value) {
    // JSON has no infinity or NaN. Null makes Decode return nothing, so the reader's default
    // applies.
    if (!std::isfinite(value))
        return "null";
    std::string text = fmt::format("{}", value);
    // The point goes before an exponent or else at the end: 5 becomes 5.0 and 1e+20 becomes
    // 1.0e+20.
    if (text.find('.') == std::string::npos)
        text.insert(std::min(text.find('e'), text.size()), ".0");
    return text;
}

std::string Write(const Bytes& value) {
    return Write(Digest::ToBase64(value));
}

void Read(const Json& json, bool& value) {
    Require(json.is_boolean(), "true or false");
    value = json.get<bool>();
}

void Read(const Json& json, int& value) {
    value = ToInt(json);
}

void Read(const Json& json, float& value) {
    // Whole numbers pass too; 1e39 is refused before the narrowing.
    Require(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max(), "a float");
    value = json.get<float>();
}

void Read(const Json& json, std::string& value) {
    value = ToString(json);
}

void Read(const Json& json, Bytes& value) {
    const auto bytes = Digest::FromBase64(ToString(json));
    Require(bytes.has_value(), "Base64");
    value = *bytes;
}

} // namespace

template <class T>
std::string SaveCodec<T>::Encode(const T& value) {
    return Write(value);
}

template <class T>
std::optional<T> SaveCodec<T>::Decode(const std::string& text) {
    const Json json = Parse(text);
    // Must precede Read, which would refuse null as a wrong type.
    if (json.is_null())
        return std::nullopt;
    T value{};
    Read(json, value);
    return value;
}

// The template bodies are visible only here, so the header's extern declarations link to these
// instantiations.
template struct SaveCodec<bool>;
template struct SaveCodec<int>;
template struct SaveCodec<float>;
template struct SaveCodec<std::string>;
template struct SaveCodec<Bytes>;

} // namespace Halvik::Lite::Utils

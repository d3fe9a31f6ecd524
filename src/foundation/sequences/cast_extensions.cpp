#include "foundation/sequences/cast_extensions.h"

#include <cstdint>

namespace Halvik::Utils::CastExtensions {
namespace {

/// Converts `value` into `result` if it holds exactly one of the `Held` types.
template <class... Held, class Result>
bool TryUnbox(const std::any& value, Result& result) {
    const auto take = [&result](const auto* held) {
        if (held)
            result = static_cast<Result>(*held);
        return held != nullptr;
    };
    return (take(std::any_cast<Held>(&value)) || ...);
}

template <class... Held>
std::string TextOfHeld(const std::any& value) {
    std::string text = value.type().name();
    const auto write = [&text](const auto* held) {
        if (held)
            text = TextOf(*held);
    };
    (write(std::any_cast<Held>(&value)), ...);
    return text;
}

} // namespace

bool TryUnboxToInt(const std::any& value, int& intValue) {
    intValue = -1;
    return TryUnbox<int, std::int64_t, long long>(value, intValue);
}

bool TryUnboxToFloat(const std::any& value, float& floatValue) {
    floatValue = -1;
    return TryUnbox<float, double>(value, floatValue);
}

bool TryUnboxToBoolean(const std::any& value, bool& booleanValue) {
    booleanValue = false;
    return TryUnbox<bool>(value, booleanValue);
}

bool TryCastToString(const std::any& value, std::optional<std::string>& stringValue) {
    const auto* pointer = std::any_cast<const char*>(&value);
    if (!value.has_value() || (pointer && !*pointer)) {
        stringValue.reset();
        return true;
    }
    return TryUnbox<std::string, const char*>(value, stringValue.emplace());
}

std::string TextOf(const std::any& value) {
    if (!value.has_value())
        return NullText;
    return TextOfHeld<bool, int, std::int64_t, long long, float, double, std::string, const char*>(value);
}

} // namespace Halvik::Utils::CastExtensions

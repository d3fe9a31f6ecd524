#include "engine/render/font.h"

#include "engine/render/backend/typeface.h"

#include <map>

namespace Halvik::Engine::Font {
namespace {

/// Large enough for whole pixels to be precise.
constexpr int MeasuringSize = 1000;

/// The font never changes, so one set of measures serves every runtime.
const Typeface& Ruler() {
    static const Typeface ruler(MeasuringSize);
    return ruler;
}

float Fraction(int pixels) {
    return static_cast<float>(pixels) / MeasuringSize;
}

} // namespace

float Ascent() {
    return Fraction(Ruler().Ascent());
}

float LineHeight() {
    return Fraction(Ruler().LineHeight());
}

float CapHeight() {
    return Fraction(Ruler().HeightOf('H'));
}

float Advance(char32_t character) {
    return Fraction(Ruler().Advance(character));
}

float Kerning(char32_t left, char32_t right) {
    static std::map<std::pair<char32_t, char32_t>, float> known;
    const auto [entry, isNew] = known.try_emplace({left, right});
    if (isNew)
        entry->second = Fraction(Ruler().Kerning(left, right));
    return entry->second;
}

} // namespace Halvik::Engine::Font

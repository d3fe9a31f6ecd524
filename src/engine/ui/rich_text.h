#pragma once

#include "engine/math/color.h"

#include <string>
#include <vector>

namespace Halvik::Engine {

/// A stretch of text in one colour.
struct TextSpan {
    std::string Text;
    /// None outside all colour tags.
    std::optional<Color> Tint;

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

/// Splits a text at its colour tags, which nest. `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=red>` and
/// `<#RRGGBBAA>` open a colour; `</color>` and `</color=...>` close it. Whatever else stands in angle brackets is text.
std::vector<TextSpan> ParseRichText(std::string_view text);

} // namespace Halvik::Engine

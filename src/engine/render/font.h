#pragma once

#include "engine/namespace.h"

/// The measures of the game's one typeface, Quicksand Bold, as fractions of the font size. They need no window.
namespace Halvik::Engine::Font {

/// From the baseline up to the top of a line.
float Ascent();
/// From one baseline to the next.
float LineHeight();
/// The height of capitals and digits, for centring a label by eye.
float CapHeight();

/// How far the pen moves for a character.
float Advance(char32_t character);
/// What to add to the advance of `left` when `right` follows it.
float Kerning(char32_t left, char32_t right);

} // namespace Halvik::Engine::Font

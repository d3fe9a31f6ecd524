#pragma once

#include "engine/math/color.h"

/// The colours of the art, for what the code draws or tints to match it.
namespace Halvik::Vexlings::Palette {

inline constexpr Color Ink = Color::FromRgb(0x2b1d3f);
inline constexpr Color Lilac = Color::FromRgb(0xd9c9ff);
inline constexpr Color Rose = Color::FromRgb(0xe98aa8);
inline constexpr Color Coral = Color::FromRgb(0xef5d60);
inline constexpr Color Gold = Color::FromRgb(0xffc94a);
inline constexpr Color Cream = Color::FromRgb(0xfff4dc);
inline constexpr Color Mana = Color::FromRgb(0x56d6f2);
inline constexpr Color Leaf = Color::FromRgb(0x6cc96a);

} // namespace Halvik::Vexlings::Palette

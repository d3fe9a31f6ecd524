#pragma once

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"

#include <string>

namespace Halvik::Engine {

/// What a sprite's pixels are made from: the text of an SVG, or a bitmap. It never changes, so any thread may read it.
struct SpriteSource {
    Vector2 Size{};
    float PixelsPerUnit = 1;
    /// Empty for a bitmap.
    std::string Svg{};
    Bitmap Pixels{};

    /// The path is relative to the runtime's content folder. Throws a ContentError.
    static SpriteSource LoadSvg(const std::string& path, float pixelsPerUnit);

    /// The SVG stretched over exactly that many pixels, so that no edge is left half covered.
    Bitmap Rasterize(Vector2Int size) const;
};

} // namespace Halvik::Engine

#pragma once

#include "engine/math/color.h"
#include "engine/render/pixel.h"

#include <string>
#include <vector>

namespace Halvik::Engine {

/// Channels outside 0 to 1 are clamped.
Pixel ToPixel(Color color);

/// A rectangle of pixels in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent all over.
    Bitmap(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    /// The length of a row in bytes.
    int Pitch() const { return _width * static_cast<int>(sizeof(Pixel)); }

    Pixel* Row(int y) { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _width; }
    const Pixel* Row(int y) const { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _width; }
    /// Throws outside the bitmap.
    Color At(int x, int y) const;

    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace Halvik::Engine

/*
 * Stores colours as packed pixels whose channels are already multiplied by alpha. ToPixel
 * multiplies on the way in; At and SavePng divide it out again through Straighten.
 */
#include "engine/render/bitmap.h"

#include "engine/render/backend/sdl_surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace Halvik::Engine {
namespace {

using namespace PixelMath;

constexpr float FullChannel = 255;

/// Also turns NaN into 0.
float Limited(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

std::uint32_t ToChannel(float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every vertex.
    return static_cast<std::uint32_t>(value * FullChannel + 0.5f);
}

// A channel of 64 under alpha 128 becomes (64 * 255 + 64) / 128 = 128. Raising alpha to at least 1
// avoids a division by zero, and the cap holds channels that exceed their alpha.
Pixel Straighten(Pixel pixel) {
    const auto restore = [alpha = std::max(Alpha(pixel), 1U)](std::uint32_t channel) {
        return std::min((channel * 255 + alpha / 2) / alpha, 255U);
    };
    return Pack(restore(Red(pixel)), restore(Green(pixel)), restore(Blue(pixel)), Alpha(pixel));
}

} // namespace

Pixel ToPixel(Color color) {
    const float alpha = Limited(color.a);
    return Pack(ToChannel(Limited(color.r) * alpha), ToChannel(Limited(color.g) * alpha),
                ToChannel(Limited(color.b) * alpha), ToChannel(alpha));
}

// Negative sizes count as 0. The sides are widened before multiplying, so a large area does not
// overflow an int.
Bitmap::Bitmap(int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) {}

Color Bitmap::At(int x, int y) const {
    if (x < 0 || x >= _width || y < 0 || y >= _height)
        throw std::out_of_range("No such pixel");
    const Pixel pixel = Straighten(Row(y)[x]);
    return Color::FromRgb(pixel, static_cast<float>(Alpha(pixel)) / FullChannel);
}

void Bitmap::SavePng(const std::string& path) const {
    // Works on a copy, since this bitmap has to keep its multiplied pixels.
    Bitmap straight = *this;
    std::ranges::transform(_pixels, straight._pixels.begin(), Straighten);
    if (IMG_SavePNG(ViewAsSurface(straight).get(), path.c_str()) != 0)
        throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
}

} // namespace Halvik::Engine

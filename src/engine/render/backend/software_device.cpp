/*
 * Rasterises triangles on the processor. Draw takes vertices in threes, and FillTriangle works out
 * which pixels of a row the triangle covers, then passes them to a Shader in runs. The shader
 * holds texture coordinates and colour channels as planes set up from the corners, and turns them
 * into fixed-point ramps for a run. An even opaque colour without a texture is written straight to
 * the target; other runs are sampled or start from white, then tinted and blended.
 */
#include "engine/render/backend/software_device.h"

#include <algorithm>
#include <array>
#include <cmath>

// The pixel loops are compiled twice, and the processor's best version is picked when the program starts.
#if defined(__x86_64__) && defined(__linux__)
#define HALVIK_VECTORISED __attribute__((target_clones("avx2", "default")))
#else
#define HALVIK_VECTORISED
#endif

namespace Halvik::Engine {
namespace {

using namespace PixelMath;

/// Rows are shaded in runs of this many pixels at most.
constexpr int RunLength = 256;

/// Triangles of fewer square pixels are too thin to interpolate across.
constexpr float SmallestArea = 1e-3f;

/// A number with 16 fractional bits.
using Fixed = std::int32_t;
constexpr int FractionBits = 16;

Fixed ToFixed(float value) {
    constexpr float Limit = 8192;
    // Clamped before the cast, because casting a float that an int32 cannot hold is undefined. The
    // limit gives 8192 * 65536 = 2^29, which fits.
    return static_cast<Fixed>(std::clamp(value, -Limit, Limit) * (1 << FractionBits));
}

// The top eight bits of the fraction, as a mixing weight: 1.5 is 0x18000, which gives 0x80, or 128
// of 256.
constexpr std::uint32_t FractionWeight(Fixed value) {
    return static_cast<std::uint32_t>(value) >> (FractionBits - 8) & 0xFF;
}

/// A value at the first pixel of a run, and its change from one pixel to the next.
struct Ramp {
    Fixed Start;
    Fixed Step;

    Fixed At(int index) const { return Start + Step * index; }
};

/// A value that changes linearly across a triangle.
class Plane {
public:
    // Solves for the two slopes from the differences to corner 0. `area` must be the signed value
    // for this same corner order, so that its sign cancels. Corners (0,0), (4,0), (0,4) with
    // values 0, 8, 0 have area 16, and _perX = 8 * 4 / 16 = 2.
    Plane(const DeviceVertex* corners, float area, std::array<float, 3> values)
        : _originX(corners[0].X), _originY(corners[0].Y), _value(values[0]) {
        const float first = values[1] - values[0];
        const float second = values[2] - values[0];
        _perX = (first * (corners[2].Y - _originY) - second * (corners[1].Y - _originY)) / area;
        _perY = (second * (corners[1].X - _originX) - first * (corners[2].X - _originX)) / area;
    }

    Ramp From(float x, float y) const {
        // The start is worked out afresh in floats for each run, so the error of the truncated
        // step adds up over one run at most.
        return {ToFixed(_value + (x - _originX) * _perX + (y - _originY) * _perY), ToFixed(_perX)};
    }

private:
    float _originX;
    float _originY;
    float _value;
    float _perX;
    float _perY;
};

class SoftwareTexture final : public DeviceTexture {
public:
    // Sampling reads a texel and its neighbour both ways. A side of 1 would have no neighbour, and
    // LastCoordinate would give -1, below the clamp's lower bound.
    SoftwareTexture(int width, int height) : _pixels(std::max(width, 2), std::max(height, 2)) {}

    const Bitmap& Pixels() const { return _pixels; }

    // Nothing is clipped here: the caller must keep the whole rectangle inside the texture.
    void Write(int left, int top, const Bitmap& pixels) override {
        for (int y = 0; y < pixels.Height(); ++y)
            std::copy_n(pixels.Row(y), pixels.Width(), _pixels.Row(top + y) + left);
    }

private:
    Bitmap _pixels;
};

/// The largest coordinate that still has a texel after it to mix with.
Fixed LastCoordinate(int size) {
    // For 4 texels this is 3 * 65536 - 1: the whole part is 2, which leaves texel 3 to mix with.
    return ((size - 1) << FractionBits) - 1;
}

HALVIK_VECTORISED void SampleSlanted(Pixel* __restrict run, int count, const Bitmap& texture, Ramp u, Ramp v) {
    const Pixel* __restrict texels = texture.Row(0);
    const int width = texture.Width();
    const Fixed lastU = LastCoordinate(width);
    const Fixed lastV = LastCoordinate(texture.Height());
    for (int i = 0; i < count; ++i) {
        const Fixed x = std::clamp(u.At(i), 0, lastU);
        const Fixed y = std::clamp(v.At(i), 0, lastV);
        // Treats the texture as one block with no gaps between rows, so adding `width` reaches the
        // texel below.
        const int index = (y >> FractionBits) * width + (x >> FractionBits);
        run[i] = Mix(Mix(texels[index], texels[index + 1], FractionWeight(x)),
                     Mix(texels[index + width], texels[index + width + 1], FractionWeight(x)), FractionWeight(y));
    }
}

/// Most runs lie along one texture row, so the two rows to mix are mixed once, and empty stretches cost little.
constexpr int LevelTexelLimit = 2 * RunLength + 2;

/// Returns false, leaving `run` alone, when the texels are all transparent.
HALVIK_VECTORISED bool SampleLevel(Pixel* __restrict run, int count, const Bitmap& texture, Ramp u, Fixed v) {
    const Fixed lastU = LastCoordinate(texture.Width());
    const Fixed y = std::clamp(v, 0, LastCoordinate(texture.Height()));
    // A mirrored texture runs backwards, so either end of the run may hold the lowest coordinate.
    const int first = std::clamp(std::min(u.At(0), u.At(count - 1)), 0, lastU) >> FractionBits;
    const int last = (std::clamp(std::max(u.At(0), u.At(count - 1)), 0, lastU) >> FractionBits) + 1;
    const Pixel* upper = texture.Row(y >> FractionBits) + first;
    const Pixel* lower = upper + texture.Width();

    // Callers keep to 256 pixels and 2 texels a pixel. Such a run spans 510 texels, so at most 512
    // are mixed here, within the limit of 514.
    std::array<Pixel, LevelTexelLimit> mixed;
    Pixel anything = 0;
    for (int i = 0; i <= last - first; ++i) {
        mixed[i] = Mix(upper[i], lower[i], FractionWeight(y));
        anything |= mixed[i];
    }
    if (anything == 0)
        return false;
    const Pixel* texels = mixed.data();
    for (int i = 0; i < count; ++i) {
        const Fixed x = std::clamp(u.At(i), 0, lastU);
        const int index = (x >> FractionBits) - first;
        run[i] = Mix(texels[index], texels[index + 1], FractionWeight(x));
    }
    return true;
}

bool Sample(Pixel* run, int count, const Bitmap& texture, Ramp u, Ramp v) {
    // A longer step would overrun the buffer in SampleLevel. Slopes too small for 16 fractional
    // bits have become zero by now and count as level.
    if (v.Step == 0 && std::abs(u.Step) <= ToFixed(2))
        return SampleLevel(run, count, texture, u, v.Start);
    SampleSlanted(run, count, texture, u, v);
    return true;
}

HALVIK_VECTORISED void TintEvenly(Pixel* run, int count, Pixel tint) {
    for (int i = 0; i < count; ++i)
        run[i] = Multiply(run[i], tint);
}

/// Red, green, blue and alpha along a run.
using Gradient = std::array<Ramp, 4>;

inline Pixel ColorAt(const Gradient& gradient, int index) {
    const auto at = [index](Ramp ramp) { return std::clamp(ramp.At(index) >> FractionBits, 0, 255); };
    return Pack(at(gradient[0]), at(gradient[1]), at(gradient[2]), at(gradient[3]));
}

HALVIK_VECTORISED void TintGradually(Pixel* run, int count, Gradient tints) {
    for (int i = 0; i < count; ++i)
        run[i] = Multiply(run[i], ColorAt(tints, i));
}

HALVIK_VECTORISED void Fill(Pixel* run, int count, Pixel color) {
    std::fill_n(run, count, color);
}

HALVIK_VECTORISED void Blend(Pixel* __restrict target, const Pixel* __restrict run, int count) {
    for (int i = 0; i < count; ++i)
        target[i] = Over(run[i], target[i]);
}

/// Colours the pixels of one triangle.
class Shader {
public:
    // The corners are read only here, so the caller may reorder them afterwards, but the texture
    // must outlive the shader. Without a texture both coordinate planes are flat and stay unused.
    Shader(const DeviceVertex* corners, float area, const Bitmap* texture)
        : _texture(texture), _u(Coordinate(corners, area, &DeviceVertex::U, texture ? texture->Width() : 0)),
          _v(Coordinate(corners, area, &DeviceVertex::V, texture ? texture->Height() : 0)),
          _channels{Channel(corners, area, Red), Channel(corners, area, Green), Channel(corners, area, Blue),
                    Channel(corners, area, Alpha)} {}

    /// (x, y) is the centre of the first pixel.
    void Shade(Pixel* target, int count, float x, float y) const {
        const Gradient tints{_channels[0].From(x, y), _channels[1].From(x, y), _channels[2].From(x, y),
                             _channels[3].From(x, y)};
        // Only change along the row matters: a purely vertical gradient still gives each run a
        // single tint, the one at index 0.
        const bool evenTint = std::ranges::all_of(tints, [](Ramp ramp) { return ramp.Step == 0; });
        const Pixel tint = ColorAt(tints, 0);
        // Such pixels hide what is beneath them, so the target need not be read or blended.
        if (!_texture && evenTint && Alpha(tint) == Alpha(OpaqueWhite)) {
            Fill(target, count, tint);
            return;
        }

        std::array<Pixel, RunLength> run;
        if (!_texture)
            Fill(run.data(), count, OpaqueWhite);
        else if (!Sample(run.data(), count, *_texture, _u.From(x, y), _v.From(x, y)))
            return;
        if (!evenTint)
            TintGradually(run.data(), count, tints);
        else if (tint != OpaqueWhite)
            TintEvenly(run.data(), count, tint);
        Blend(target, run.data(), count);
    }

private:
    /// In texels, counted from the centre of the first.
    static Plane Coordinate(const DeviceVertex* corners, float area, float DeviceVertex::*axis, int size) {
        // With U = 0.25 and 8 texels this gives 1.5, halfway between the centres of texels 1 and
        // 2.
        const auto at = [&](int corner) { return corners[corner].*axis * static_cast<float>(size) - 0.5f; };
        return {corners, area, {at(0), at(1), at(2)}};
    }

    /// Raised by a half, so that cutting off the fraction rounds.
    static Plane Channel(const DeviceVertex* corners, float area, std::uint32_t (*channel)(Pixel)) {
        // A channel that reaches 99.7 along the ramp is held as 100.2 and cut to 100.
        const auto at = [&](int corner) { return static_cast<float>(channel(corners[corner].Tint)) + 0.5f; };
        return {corners, area, {at(0), at(1), at(2)}};
    }

    const Bitmap* _texture;
    Plane _u;
    Plane _v;
    std::array<Plane, 4> _channels;
};

/// The first pixel whose centre is at or after `edge`. Triangles that share an edge so cover each pixel once.
int FirstPixel(float edge, int limit) {
    // An edge at 2.5 gives pixel 2, and one at 2.6 gives pixel 3. Used as an exclusive end, the
    // same result leaves pixel 2 to the neighbour that starts at 2.5. Clamping also clips to the
    // target.
    return static_cast<int>(std::ceil(std::clamp(edge - 0.5f, 0.0f, static_cast<float>(limit))));
}

// The two heights must differ, or this divides by zero.
float EdgeX(const DeviceVertex& upper, const DeviceVertex& lower, float y) {
    return upper.X + (lower.X - upper.X) * (y - upper.Y) / (lower.Y - upper.Y);
}

void FillTriangle(Bitmap& target, std::array<DeviceVertex, 3> corners, const Bitmap* texture) {
    const auto& [top, middle, bottom] = corners;
    const auto signedArea = [](const auto& c) {
        return (c[1].X - c[0].X) * (c[2].Y - c[0].Y) - (c[2].X - c[0].X) * (c[1].Y - c[0].Y);
    };
    // Twice the triangle's area, negative for one of the two windings. Only its magnitude is
    // tested, so both windings are drawn; corners that are not finite are dropped here.
    const float area = signedArea(corners);
    if (!std::isfinite(area) || std::abs(area) < SmallestArea)
        return;
    // Must come before the sort, since the sign of `area` belongs to the order in which the
    // corners arrived.
    const Shader shader(corners.data(), area, texture);
    // `top`, `middle` and `bottom` refer into `corners`, so they fit their names only from here
    // on.
    std::ranges::sort(corners, {}, &DeviceVertex::Y);

    const int endRow = FirstPixel(bottom.Y, target.Height());
    for (int row = FirstPixel(top.Y, target.Height()); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float longSide = EdgeX(top, bottom, y);
        // Choosing by `middle.Y` also keeps EdgeX off a level edge, as the row's centre then lies
        // between the heights of the chosen edge's ends.
        const float shortSide = y < middle.Y ? EdgeX(top, middle, y) : EdgeX(middle, bottom, y);
        const int end = FirstPixel(std::max(longSide, shortSide), target.Width());
        // The middle corner may lie on either side of the long edge, hence min and max. A span of
        // 600 pixels is shaded as 256, 256 and 88.
        for (int x = FirstPixel(std::min(longSide, shortSide), target.Width()); x < end; x += RunLength)
            shader.Shade(target.Row(row) + x, std::min(RunLength, end - x), static_cast<float>(x) + 0.5f, y);
    }
}

} // namespace

std::unique_ptr<DeviceTexture> SoftwareDevice::CreateTexture(int width, int height) {
    return std::make_unique<SoftwareTexture>(width, height);
}

void SoftwareDevice::Clear(Pixel color) {
    Fill(_target.Row(0), _target.Width() * _target.Height(), color);
}

void SoftwareDevice::Draw(const DeviceTexture* texture, std::span<const DeviceVertex> triangles) {
    // The cast is unchecked, so the texture must be one that a SoftwareDevice created.
    const Bitmap* pixels = texture ? &static_cast<const SoftwareTexture*>(texture)->Pixels() : nullptr;
    // One or two vertices left over at the end are ignored: 7 vertices make 2 triangles. Later
    // triangles are blended over earlier ones.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        FillTriangle(_target, {triangles[i], triangles[i + 1], triangles[i + 2]}, pixels);
}

} // namespace Halvik::Engine

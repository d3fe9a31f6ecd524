/*
 * Rasterises each letter once per cut, stores its pixels in the atlas and remembers where they
 * went. Callers round a text size to a cut with ChooseCut, then call Find for each character. The
 * atlas may forget a slot, in which case Find rasterises the letter again.
 */
#include "engine/render/backend/glyph_cache.h"

#include "engine/render/backend/typeface.h"

#include <algorithm>

namespace Halvik::Engine {
namespace {

constexpr float StepsPerOctave = 3;
/// Letters land between pixels, where a raster of exactly their size would blur.
constexpr float Oversampling = 1.25f;
constexpr float SmallestSize = 12;
constexpr float LargestSize = 256;

} // namespace

GlyphCache::GlyphCache(TextureAtlas& atlas) : _atlas(atlas) {}

GlyphCache::~GlyphCache() = default;

GlyphCache::Cut GlyphCache::ChooseCut(float size, float outline) {
    // Rounding up to a third of an octave lets nearby sizes share glyphs. Size 32 becomes 40, log2
    // of which times 3 is about 15.97, so step 16 and a cut of 40 pixels; an outline of 0.05 then
    // takes 2 pixels.
    const float step = std::ceil(std::log2(Clamp(size * Oversampling, SmallestSize, LargestSize)) * StepsPerOctave);
    const float pixels = std::round(std::exp2(step / StepsPerOctave));
    // However thin, an outline that was asked for gets at least one pixel.
    const float outlinePixels = outline > 0 ? Clamp(std::round(outline * pixels), 1.0f, pixels) : 0;
    return {static_cast<int>(pixels), static_cast<int>(outlinePixels)};
}

std::optional<GlyphCache::Placed> GlyphCache::Find(Cut cut, char32_t character) {
    auto found = _entries.find({cut, character});
    // A blank has no slot to forget, so its entry stays and it is not rasterised again.
    if (found == _entries.end() || (found->second.Slot && found->second.Slot->IsForgotten()))
        found = _entries.insert_or_assign({cut, character}, Rasterize(cut, character)).first;
    Entry& entry = found->second;
    if (!entry.Slot)
        return std::nullopt;
    return Placed{_atlas.Use(*entry.Slot), entry.Area};
}

GlyphCache::Entry GlyphCache::Rasterize(Cut cut, char32_t character) {
    // Cuts from ChooseCut are at least 13 pixels large and so differ from the default _faceCut,
    // which makes the first call open a face.
    if (cut != _faceCut) {
        _face = std::make_unique<Typeface>(cut.Size, cut.Outline);
        _faceCut = cut;
    }
    const auto [pixels, corner] = _face->Rasterize(character);
    if (pixels.IsEmpty())
        return {};
    const Vector2 extent{static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height())};
    const auto size = static_cast<float>(cut.Size);
    // Dividing by the cut size makes the area fit any text size: at a cut of 40, a glyph 20 pixels
    // wide that starts at 4 spans 0.1 to 0.6.
    return {_atlas.Add(pixels), Rect::FromCorners(corner / size, (corner + extent) / size)};
}

} // namespace Halvik::Engine

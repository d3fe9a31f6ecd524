/*
 * Turns single characters into measurements and cropped bitmaps through SDL_ttf. The font file's
 * bytes are read once and shared by each Typeface, which opens its own handle on them at its own
 * size and outline. Kerning comes from the widths of padded strings. Rasterize renders a
 * character, crops the result to its ink and then works out where that crop lies relative to the
 * pen.
 */
#include "engine/render/backend/typeface.h"

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/backend/sdl_surface.h"

#include <algorithm>
#include <stdexcept>

namespace Halvik::Engine {
namespace {

struct GlyphMetrics {
    int Left = 0;
    int Right = 0;
    int Bottom = 0;
    int Top = 0;
    int Advance = 0;
};

GlyphMetrics Measure(TTF_Font* font, char32_t character) {
    GlyphMetrics m;
    TTF_GlyphMetrics32(font, character, &m.Left, &m.Right, &m.Bottom, &m.Top, &m.Advance);
    return m;
}

} // namespace

Typeface::Typeface(int size, int outline) : _outline(outline) {
    static const std::string path = ProgramFolder() + "/fonts/Quicksand-Bold.ttf";
    // Read from the disk, a face would go back to it several times for every glyph.
    static const std::string file = Files::Exists(path) ? Files::Read(path) : "";
    // SDL reads these bytes in place, which is why the string is static and outlives the fonts.
    // SDL_TRUE hands the stream to the font, which closes it.
    _font.reset(TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE, size));
    if (!_font)
        throw std::runtime_error("Cannot read the font " + path);
    TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
    TTF_SetFontOutline(_font.get(), outline);
}

int Typeface::Ascent() const {
    return TTF_FontAscent(_font.get());
}

int Typeface::LineHeight() const {
    return TTF_FontLineSkip(_font.get());
}

int Typeface::HeightOf(char32_t character) const {
    return Measure(_font.get(), character).Top;
}

int Typeface::Advance(char32_t character) const {
    return Measure(_font.get(), character).Advance;
}

// The library's own kerning query reads a table that this font lacks; measuring shaped text finds it.
int Typeface::Kerning(char32_t left, char32_t right) const {
    // These pairs would be measured as ligatures.
    if (left == 'f' && (right == 'f' || right == 'i' || right == 'l'))
        return 0;
    // The padding and both advances cancel out. With spaces of 10, letters of 30 and 25 and a
    // kerning of -4: 71 - 50 - 45 + 20 = -4.
    return PaddedWidth({left, right}) - PaddedWidth({left}) - PaddedWidth({right}) + PaddedWidth({});
}

int Typeface::PaddedWidth(const std::u32string& text) const {
    std::vector<Uint16> padded{' '};
    for (const char32_t character : text)
        padded.push_back(character <= UINT16_MAX ? static_cast<Uint16>(character) : ' ');
    // The zero ends the string for SDL.
    padded.insert(padded.end(), {' ', 0});
    int width = 0;
    TTF_SizeUNICODE(_font.get(), padded.data(), &width, nullptr);
    return width;
}

Typeface::GlyphPicture Typeface::Rasterize(char32_t character) const {
    const Bitmap line = ToBitmap(SdlSurface(TTF_RenderGlyph32_Blended(_font.get(), character, {255, 255, 255, 255})));
    // Starting inside out lets the first inked pixel set both corners; if there is none, max.x
    // stays -1 and marks a blank.
    Vector2Int min{line.Width(), line.Height()};
    Vector2Int max{-1, -1};
    for (int y = 0; y < line.Height(); ++y) {
        for (int x = 0; x < line.Width(); ++x) {
            if (line.Row(y)[x] != 0) {
                min = {std::min(min.x, x), std::min(min.y, y)};
                max = {std::max(max.x, x), y};
            }
        }
    }
    if (max.x < 0)
        return {};

    // Ink from column 4 to 9 is 6 wide, and the rim adds one on each side: 9 - 4 + 3 = 8.
    Bitmap ink(max.x - min.x + 3, max.y - min.y + 3);
    for (int y = min.y; y <= max.y; ++y)
        std::copy(line.Row(y) + min.x, line.Row(y) + max.x + 1, ink.Row(y - min.y + 1) + 1);

    // The line makes room for an overhang and for the outline, and Ascent counts the outline twice.
    const int penX = _outline - std::min(0, Measure(_font.get(), character).Left);
    const int baseline = Ascent() - _outline;
    // Rows count down but Corner counts up. With the baseline at 40 and the last ink in row 39,
    // the corner is at -1: just the rim lies below the baseline.
    return {std::move(ink), {static_cast<float>(min.x - 1 - penX), static_cast<float>(baseline - max.y - 2)}};
}

} // namespace Halvik::Engine

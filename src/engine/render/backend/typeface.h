#pragma once

#include "engine/math/vector.h"
#include "engine/render/backend/sdl_handle.h"
#include "engine/render/bitmap.h"

#include <SDL_ttf.h>

namespace Halvik::Engine {

/// The game's font, opened at one size. All measures are in pixels.
class Typeface {
public:
    struct GlyphPicture {
        /// White, with a transparent rim. Empty for a blank.
        Bitmap Pixels;
        /// Its lower left corner as seen from the pen, y up.
        Vector2 Corner;
    };

    /// With an outline, glyphs are the stroke around the letters. Throws when the font cannot be read.
    explicit Typeface(int size, int outline = 0);

    int Ascent() const;
    int LineHeight() const;
    int HeightOf(char32_t character) const;
    int Advance(char32_t character) const;
    int Kerning(char32_t left, char32_t right) const;
    GlyphPicture Rasterize(char32_t character) const;

private:
    /// Of the text between two spaces, which keep overhanging letters from counting.
    int PaddedWidth(const std::u32string& text) const;

    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };

    Library _library;
    SdlHandle<TTF_Font, TTF_CloseFont> _font;
    int _outline;
};

} // namespace Halvik::Engine

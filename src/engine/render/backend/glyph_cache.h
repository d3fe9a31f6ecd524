#pragma once

#include "engine/math/rect.h"
#include "engine/render/backend/texture_atlas.h"

#include <map>
#include <optional>

namespace Halvik::Engine {

class Typeface;

/// Keeps letters and their outlines in the atlas at the sizes they are seen at.
class GlyphCache {
public:
    /// A font size and an outline width, in whole pixels.
    struct Cut {
        int Size = 0;
        int Outline = 0;

        friend auto operator<=>(Cut, Cut) = default;
    };

    struct Placed {
        TextureRegion Region;
        /// From the pen, in fractions of the font size.
        Rect Area;
    };

    explicit GlyphCache(TextureAtlas& atlas);
    ~GlyphCache();

    /// The cut for text that is `size` target pixels large. `outline` is a fraction of that.
    static Cut ChooseCut(float size, float outline);
    /// None for a blank.
    std::optional<Placed> Find(Cut cut, char32_t character);

private:
    struct Entry {
        /// None for a blank.
        std::optional<TextureAtlas::Slot> Slot;
        Rect Area;
    };

    Entry Rasterize(Cut cut, char32_t character);

    TextureAtlas& _atlas;
    std::map<std::pair<Cut, char32_t>, Entry> _entries;
    /// New glyphs come in runs of one cut, so only the last face stays open.
    std::unique_ptr<Typeface> _face;
    Cut _faceCut;
};

} // namespace Halvik::Engine

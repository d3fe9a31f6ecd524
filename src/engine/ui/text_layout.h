#pragma once

#include "engine/math/rect.h"
#include "engine/ui/rich_text.h"

namespace Halvik::Engine {

/// A text set in lines within an area.
struct TextLayout {
    struct Rules {
        Rect Area{};
        float FontSize = 1;
        Vector2 Alignment{};
        bool Wrap = false;
        bool ShrinkToFit = false;

        friend bool operator==(const Rules&, const Rules&) = default;
    };

    struct Letter {
        char32_t Character = 0;
        std::optional<Color> Tint{};
        /// The pen's place on the baseline.
        Vector2 Position{};
    };

    /// Without the blanks.
    std::vector<Letter> Letters;
    /// After any shrinking.
    float FontSize = 0;
    /// From the top of the first line's capitals to the last baseline, so that a label looks centred.
    Rect Bounds;
};

/// `richText` is UTF-8. Blanks at either end of a line take no room.
TextLayout LayOutText(std::string_view richText, const TextLayout::Rules& rules);

} // namespace Halvik::Engine

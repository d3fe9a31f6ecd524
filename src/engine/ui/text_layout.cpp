/*
 * Places the letters of a coloured text within an area. LayOutText decodes the text once;
 * SetAtSize then breaks it into lines and positions the letters, and is run again from the start
 * for each smaller size, because the line breaks depend on the size. Lines are views into the
 * decoded letters, which must therefore outlive them. Widths are measured in font sizes and scaled
 * only on placing.
 */
#include "engine/ui/text_layout.h"

#include "engine/render/font.h"
#include "engine/ui/anchor.h"

#include <algorithm>
#include <bit>
#include <span>

namespace Halvik::Engine {
namespace {

using Letter = TextLayout::Letter;
using Line = std::span<const Letter>;

constexpr float ShrinkStep = 0.96f;
/// As a share of the font size asked for. Text that does not fit even so runs over.
constexpr float SmallestShrink = 0.25f;

std::vector<Letter> Decode(std::string_view richText) {
    constexpr int BitsPerContinuation = 6;
    std::vector<Letter> letters;
    for (const TextSpan& span : ParseRichText(richText)) {
        for (const unsigned char byte : span.Text) {
            // The count is 0 for ASCII, 1 for a continuation byte and more for the first byte of a
            // longer sequence. The bytes C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9. The letter keeps
            // the tint of its first byte.
            const int leadingOnes = std::countl_one(byte);
            const char32_t bits = byte & (0xFFU >> leadingOnes);
            if (leadingOnes == 1 && !letters.empty())
                letters.back().Character = letters.back().Character << BitsPerContinuation | bits;
            else
                letters.push_back({bits, span.Tint});
        }
    }
    return letters;
}

/// How far the pen moves past a letter of a line, in font sizes.
float AdvancePast(Line line, std::size_t i) {
    const float kerning = i + 1 < line.size() ? Font::Kerning(line[i].Character, line[i + 1].Character) : 0;
    return Font::Advance(line[i].Character) + kerning;
}

float WidthOf(Line line) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        width += AdvancePast(line, i);
    return width;
}

Line Trimmed(Line line) {
    while (!line.empty() && line.front().Character == ' ')
        line = line.subspan(1);
    while (!line.empty() && line.back().Character == ' ')
        line = line.first(line.size() - 1);
    return line;
}

/// Breaks at line feeds, and before each word that would reach past `wrapWidth`.
std::vector<Line> BreakIntoLines(Line text, std::optional<float> wrapWidth) {
    std::vector<Line> lines;
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    const auto lineUpTo = [&](std::size_t end) { return Trimmed(text.subspan(lineStart, end - lineStart)); };

    // Running one step past the last letter closes the final line. Even an empty text thus yields
    // one line, which SetAtSize relies on when it subtracts 1 from the line count.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool endsLine = i == text.size() || text[i].Character == '\n';
        if (!endsLine && text[i].Character != ' ')
            continue;
        // An empty word, as between two blanks, never wraps. Nor does the first word of a line:
        // one wider than the limit stays there and runs over, since a break before it would only
        // add an empty line.
        const bool canWrap = wrapWidth && wordStart < i && !lineUpTo(wordStart).empty();
        if (canWrap && WidthOf(lineUpTo(i)) > *wrapWidth) {
            lines.push_back(lineUpTo(wordStart));
            lineStart = wordStart;
        }
        wordStart = i + 1;
        if (endsLine) {
            lines.push_back(lineUpTo(i));
            lineStart = wordStart;
        }
    }
    return lines;
}

TextLayout SetAtSize(Line text, const TextLayout::Rules& rules, float size) {
    const auto lines = BreakIntoLines(text, rules.Wrap ? std::optional(rules.Area.width / size) : std::nullopt);
    const auto alignedCorner = [&rules](Vector2 extent) { return AlignedCorner(extent, rules.Area, rules.Alignment); };

    TextLayout layout{.FontSize = size};
    const float lineHeight = Font::LineHeight() * size;
    // The y axis points up and the block is aligned by its lower corner, where the last baseline
    // lies. With three lines the baselines stand 2, 1 and 0 line heights above that corner.
    const float firstBaseline = static_cast<float>(lines.size() - 1) * lineHeight;
    Vector2 extent{0, firstBaseline + Font::CapHeight() * size};
    float baseline = alignedCorner(extent).y + firstBaseline;
    for (const Line line : lines) {
        const float width = WidthOf(line) * size;
        extent.x = std::max(extent.x, width);
        // Each line is aligned by its own width, not by that of the widest line.
        float pen = alignedCorner({width, 0}).x;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // A blank is left out of the result, but the pen still moves past it.
            if (line[i].Character != ' ')
                layout.Letters.push_back({line[i].Character, line[i].Tint, {pen, baseline}});
            pen += AdvancePast(line, i) * size;
        }
        baseline -= lineHeight;
    }
    layout.Bounds = Rect::FromCorners(alignedCorner(extent), alignedCorner(extent) + extent);
    return layout;
}

/// An area without width or height sets no limit that way.
bool Overflows(const Rect& bounds, const Rect& area) {
    return (area.width > 0 && bounds.width > area.width) || (area.height > 0 && bounds.height > area.height);
}

} // namespace

TextLayout LayOutText(std::string_view richText, const TextLayout::Rules& rules) {
    const std::vector<Letter> text = Decode(richText);
    TextLayout layout = SetAtSize(text, rules, rules.FontSize);
    // The size is tested before each step, so the last try can land just below the limit: after 34
    // steps at about 0.2496 of the size asked for.
    while (rules.ShrinkToFit && Overflows(layout.Bounds, rules.Area) &&
           layout.FontSize > rules.FontSize * SmallestShrink) {
        layout = SetAtSize(text, rules, layout.FontSize * ShrinkStep);
    }
    return layout;
}

} // namespace Halvik::Engine

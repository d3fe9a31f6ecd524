/*
 * Turns marked-up text into runs of equal colour. ParseRichText walks the text from the front and
 * offers each position to ApplyTag, which either updates the stack of open colours and reports how
 * much to skip, or returns 0 so that one character is taken as text. The top of the stack tints
 * what follows.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <utility>

namespace Halvik::Engine {
namespace {

constexpr std::string_view OpeningTag = "color=";
constexpr std::array<std::pair<std::string_view, Color>, 3> NamedColors{
    {{"red", Color::Red}, {"white", Color::White}, {"black", Color::Black}}};

std::optional<Color> ColorOpenedBy(std::string_view tag) {
    if (!tag.starts_with(OpeningTag))
        return Color::Parse(tag);
    tag.remove_prefix(OpeningTag.size());
    for (const auto& [name, color] : NamedColors) {
        if (tag == name)
            return color;
    }
    return Color::Parse(tag);
}

/// Applies the tag that `text` starts with and returns its length, or 0 when it starts with none.
std::size_t ApplyTag(std::string_view text, std::vector<Color>& openColors) {
    const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return 0;

    const std::string_view tag = text.substr(1, end - 1);
    // A closing tag drops the innermost colour, whichever one it names. With none open it is still
    // swallowed and changes nothing.
    if (const auto color = ColorOpenedBy(tag))
        openColors.push_back(*color);
    else if (tag != "/color" && !tag.starts_with("/color="))
        return 0;
    else if (!openColors.empty())
        openColors.pop_back();
    return end + 1;
}

} // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
    std::vector<TextSpan> spans;
    std::vector<Color> openColors;
    while (!text.empty()) {
        if (const std::size_t tagLength = ApplyTag(text, openColors)) {
            text.remove_prefix(tagLength);
            continue;
        }
        const auto tint = openColors.empty() ? std::nullopt : std::optional(openColors.back());
        // Closing red and reopening it at once continues the same span, as only a change of tint
        // starts a new one.
        if (spans.empty() || spans.back().Tint != tint)
            spans.push_back({"", tint});
        spans.back().Text += text.front();
        text.remove_prefix(1);
    }
    return spans;
}

} // namespace Halvik::Engine

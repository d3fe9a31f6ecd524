/*
 * Lays text out on demand and keeps the result until the text or a rule changes.
 */
#include "engine/ui/label.h"

#include "engine/render/painter.h"

namespace Halvik::Engine {

void Label::SetText(std::string text) {
    if (text != _setup.Text) {
        _setup.Text = std::move(text);
        // The rules do not contain the text, so they must be dropped for the next call to lay it
        // out again.
        _rules.reset();
    }
}

const TextLayout& Label::Typeset() const {
    const TextLayout::Rules rules{Area(), _setup.FontSize, _setup.Alignment, _setup.Wrap, _setup.ShrinkToFit};
    // The area is among the rules, so a resize is noticed here. Colours are not, so fading costs
    // no new layout.
    if (_rules != rules) {
        _layout = LayOutText(_setup.Text, rules);
        _rules = rules;
    }
    return _layout;
}

void Label::Draw(Painter& painter, Color tint) const {
    const TextLayout& layout = Typeset();
    const Color fade = Color::White.WithAlpha(_setup.Tint.a);
    std::vector<Glyph> glyphs;
    glyphs.reserve(layout.Letters.size());
    for (const auto& letter : layout.Letters)
        glyphs.push_back({letter.Character, letter.Position, (letter.Tint ? *letter.Tint * fade : _setup.Tint) * tint});

    // An outline of 4 at font size 40 becomes 2 when the text shrinks to 20.
    painter.DrawGlyphs(glyphs, {.Size = layout.FontSize,
                                .OutlineWidth = _setup.OutlineWidth * layout.FontSize / _setup.FontSize,
                                .OutlineColor = _setup.OutlineColor * tint.WithAlpha(1)});
}

} // namespace Halvik::Engine

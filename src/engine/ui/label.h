#pragma once

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace Halvik::Engine {

/// Shows rich text in its object's area. The text is set only when it is drawn after a change.
class Label : public Widget {
public:
    struct Setup {
        std::string Text{};
        /// In the object's units.
        float FontSize = 40;
        /// For the text outside colour tags. Its alpha fades all of the text.
        Color Tint{};
        Vector2 Alignment = Anchor::Center;
        /// Breaks lines between words where they would leave the area.
        bool Wrap = false;
        bool ShrinkToFit = true;
        /// In the units of the font size, and shrinking with it.
        float OutlineWidth = 0;
        Color OutlineColor = Color::Black;
    };

    explicit Label(Setup setup) : _setup(std::move(setup)) {}

    /// With its tags.
    const std::string& Text() const { return _setup.Text; }
    void SetText(std::string text);
    Color GetColor() const { return _setup.Tint; }
    void SetColor(Color color) { _setup.Tint = color; }

    /// The text as it is drawn, in the object's own space.
    const TextLayout& Typeset() const;

    void Draw(Painter& painter, Color tint) const override;

private:
    Setup _setup;
    mutable TextLayout _layout;
    /// What the layout was made by. None after a change of text.
    mutable std::optional<TextLayout::Rules> _rules;
};

} // namespace Halvik::Engine

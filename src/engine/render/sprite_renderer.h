#pragma once

#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace Halvik::Engine {

/// Shows a sprite in the world, centred on its object. A negative scale mirrors it.
class SpriteRenderer : public Drawable {
public:
    struct Setup {
        Sprite Picture{};
        int Order = 0;
        Color Tint{};
        /// In the object's units. None: the picture's own size.
        std::optional<Vector2> Size{};
        /// Says what the picture is made of, for code that recolours some parts of a model.
        std::string MaterialName{};
        BlendMode Blend = BlendMode::Normal;
    };

    explicit SpriteRenderer(Setup setup) : Drawable(setup.Order), _setup(std::move(setup)) {}
    explicit SpriteRenderer(Sprite sprite = {}, int order = 0) : SpriteRenderer(Setup{std::move(sprite), order}) {}

    const Sprite& GetSprite() const { return _setup.Picture; }
    void SetSprite(Sprite sprite) { _setup.Picture = std::move(sprite); }
    Color GetColor() const { return _setup.Tint; }
    void SetColor(Color color) { _setup.Tint = color; }
    void SetSize(std::optional<Vector2> size) { _setup.Size = size; }
    const std::string& MaterialName() const { return _setup.MaterialName; }

    /// What the picture covers in the object's own space.
    Rect LocalRect() const;

    void Draw(Painter& painter) const override;
    std::optional<Rect> Bounds() const override { return DrawnBounds(LocalRect()); }

private:
    Setup _setup;
};

} // namespace Halvik::Engine

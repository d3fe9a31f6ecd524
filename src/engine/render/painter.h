#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/render/pixel.h"
#include "engine/render/sprite.h"

#include <span>

namespace Halvik::Engine {

class PaintContext;
class SceneObject;
struct TextureRegion;

enum class BlendMode {
    Normal,
    /// Adds light to what is behind.
    Glow,
};

struct PaintVertex {
    Vector2 Position{};
    /// In the sprite, from (0, 0) at its lower left to (1, 1).
    Vector2 Uv{};
    Color Tint{};
};

struct Glyph {
    char32_t Character = 0;
    /// The pen's place on the baseline.
    Vector2 Position{};
    Color Tint{};
};

struct TextStyle {
    float Size = 1;
    /// How far the outline reaches beyond the letters, in the units of Size. It fades with each glyph's alpha.
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black;
};

/// What a drawable draws with. Coordinates are y up and pass through the current transform into the world or onto the
/// screen; z plays no part. Later calls cover earlier ones. Pictures and text come out sharp at any scale.
class Painter {
public:
    /// `view` fills the context's whole target.
    Painter(PaintContext& context, Rect view);

    /// The visible part of the world or the screen.
    const Rect& View() const { return _view; }

    void SetTransform(const Matrix& transform) { _transform = transform; }
    /// The object's own space, where the eye should see it.
    void SetTransform(const SceneObject& object);

    /// Stretches the sprite over the area. A negative width or height mirrors it.
    void DrawSprite(const Sprite& sprite, Rect area, Color tint = {}, BlendMode blend = BlendMode::Normal);
    /// `part` is in fractions of the sprite, from its lower left.
    void DrawSpritePart(const Sprite& sprite, Rect part, Rect area, Color tint = {});
    /// Stretches only the middle. `border` is in the sprite's pixels and is drawn a unit to a pixel, or smaller where
    /// the area has no room for that.
    void DrawSlicedSprite(const Sprite& sprite, Rect area, float border, Color tint = {});

    void FillRect(Rect area, Color color) { FillGradient(area, color, color); }
    void FillGradient(Rect area, Color bottom, Color top);
    /// Three vertices to a triangle. With an empty sprite they show their tints alone.
    void DrawTriangles(std::span<const PaintVertex> vertices, const Sprite& sprite = {});

    /// All outlines go behind all letters.
    void DrawGlyphs(std::span<const Glyph> glyphs, const TextStyle& style);

private:
    struct Quad;

    Vector2 ToTarget(Vector2 point) const;
    /// The length in target pixels of the current transform's two axes.
    Vector2 PixelsPerUnit() const;
    /// Target pixels to an authored pixel, on average over the triangles.
    float TextureScale(std::span<const PaintVertex> vertices, Vector2 spriteSize) const;
    Quad Place(Rect area) const;
    Quad Place(Vector2 min, Vector2 max) const;
    bool IsVisible(const Quad& quad) const;
    void Emit(const Quad& quad, const TextureRegion& region, Pixel bottomTint, Pixel topTint);
    void DrawGlyphLayer(std::span<const Glyph> glyphs, const TextStyle& style, bool outline);

    PaintContext& _context;
    Rect _view;
    Vector2 _targetSize;
    Vector2 _viewScale;
    Matrix _transform;
};

} // namespace Halvik::Engine

/*
 * Turns drawing calls in local units into tinted triangles in target pixels and adds them to the
 * PaintContext. Corners go through the current transform and then the view, with y flipped at the
 * end. Quads out of sight are dropped before they are emitted. Pictures and letters come from the
 * context's caches, which are asked for a scale close to the drawn size. The transform stays in
 * force until it is set again, so it has to be set before the drawing that relies on it.
 */
#include "engine/render/painter.h"

#include "engine/render/backend/paint_context.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace Halvik::Engine {
namespace {

/// A stretched picture is rasterised for its longer axis, but no finer than filtering can shrink along the other.
constexpr float LargestShrink = 1.5f;

/// Anything smaller, in target pixels to an authored one, cannot be seen.
constexpr float SmallestScale = 1e-4f;

/// Light without alpha is added to what is behind it and hides nothing.
Pixel ToTint(Color color, BlendMode blend) {
    constexpr Pixel ColorChannels = 0x00FFFFFF;
    // Alpha is multiplied into the channels before it is masked off, so a glow at half alpha still
    // adds half its light.
    return blend == BlendMode::Glow ? ToPixel(color) & ColorChannels : ToPixel(color);
}

Vector2 PointIn(const TextureRegion& region, Vector2 uv) {
    return {Lerp(region.Left, region.Right, uv.x), Lerp(region.Bottom, region.Top, uv.y)};
}

// Top and Bottom follow the upward y of `part`, whose 0 is the picture's lower edge.
TextureRegion PartOf(const TextureRegion& region, Rect part) {
    const Vector2 min = PointIn(region, part.Min());
    const Vector2 max = PointIn(region, part.Max());
    return {.Texture = region.Texture, .Left = min.x, .Top = max.y, .Right = max.x, .Bottom = min.y};
}

/// The smaller and the larger of the two scales at which `authored` pixels fill `drawn` target pixels.
std::pair<float, float> Scales(Vector2 drawn, Vector2 authored) {
    return std::minmax({std::abs(drawn.x / authored.x), std::abs(drawn.y / authored.y)});
}

} // namespace

/// The corners of a rectangle in target pixels.
struct Painter::Quad {
    Vector2 LowerLeft;
    Vector2 LowerRight;
    Vector2 UpperRight;
    Vector2 UpperLeft;
};

Painter::Painter(PaintContext& context, Rect view)
    : _context(context), _view(view),
      _targetSize(context.TargetSize()), _viewScale{_targetSize.x / view.width, _targetSize.y / view.height} {}

void Painter::SetTransform(const SceneObject& object) {
    _transform = object.WorldMatrix();
    // The offset moves the drawn picture alone; the object's own matrix is left as it is.
    _transform.Columns[3] += object.DrawOffset();
}

void Painter::DrawSprite(const Sprite& sprite, Rect area, Color tint, BlendMode blend) {
    const Quad quad = Place(area);
    const auto source = sprite.Source();
    if (!source || tint.a <= 0 || !IsVisible(quad))
        return;
    const auto [smaller, larger] = Scales(Scaled(area.Size(), PixelsPerUnit()), source->Size);
    if (smaller > SmallestScale) {
        const Pixel pixel = ToTint(tint, blend);
        // A 100x100 picture drawn at 200x50 has scales of 2 and 0.5, so it is rasterised at 0.5 *
        // 1.5 = 0.75.
        Emit(quad, _context.Sprites().Find(source, std::min(larger, smaller * LargestShrink)), pixel, pixel);
    }
}

void Painter::DrawSpritePart(const Sprite& sprite, Rect part, Rect area, Color tint) {
    const Quad quad = Place(area);
    const auto source = sprite.Source();
    // An empty part would make the scale below divide by zero.
    if (!source || tint.a <= 0 || part.width == 0 || part.height == 0 || !IsVisible(quad))
        return;
    // Measured against the part's own pixels: the left half of a picture 200 wide, drawn 50 wide,
    // has a scale of 50 / 100 = 0.5. The whole picture is fetched at that scale and then cut.
    const float scale = Scales(Scaled(area.Size(), PixelsPerUnit()), Scaled(source->Size, part.Size())).first;
    if (scale > SmallestScale)
        Emit(quad, PartOf(_context.Sprites().Find(source, scale), part), ToPixel(tint), ToPixel(tint));
}

void Painter::DrawSlicedSprite(const Sprite& sprite, Rect area, float border, Color tint) {
    const auto source = sprite.Source();
    if (!source || tint.a <= 0 || !IsVisible(Place(area)))
        return;
    // `border` counts authored pixels in the picture and local units in the area. Limiting it to
    // half the picture keeps opposite cuts from crossing.
    border = std::min({border, source->Size.x / 2, source->Size.y / 2});
    // In a small area the corners shrink until they meet: a border of 20 in an area 30 wide gives
    // an edge of 15, drawn at 0.75 of its size.
    const float edge = std::min({border, area.width / 2, area.height / 2});
    const float scale = std::min(PixelsPerUnit().x, PixelsPerUnit().y) * edge / border;
    // Written as a negation so that NaN gets here too: a border of 0 gives 0 / 0, and the sprite
    // is drawn whole.
    if (!(scale > SmallestScale)) {
        DrawSprite(sprite, area, tint);
        return;
    }

    const Vector2 cut{border / source->Size.x, border / source->Size.y};
    const std::array<Vector2, 4> cuts{Vector2::Zero, cut, Vector2::One - cut, Vector2::One};
    // Each entry is where the cut of the same index lands. The corners keep their proportions, and
    // the bands between them stretch.
    const std::array<Vector2, 4> lines{area.Min(), area.Min() + Vector2::One * edge, area.Max() - Vector2::One * edge,
                                       area.Max()};
    // One region serves all nine pieces, so they share a texture and a scale.
    const TextureRegion whole = _context.Sprites().Find(source, scale);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part = Rect::FromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            Emit(Place({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}), PartOf(whole, part),
                 ToPixel(tint), ToPixel(tint));
        }
    }
}

void Painter::FillGradient(Rect area, Color bottom, Color top) {
    const Quad quad = Place(area);
    // One visible end is enough, since the other may fade to nothing.
    if ((bottom.a > 0 || top.a > 0) && IsVisible(quad))
        Emit(quad, {}, ToPixel(bottom), ToPixel(top));
}

void Painter::DrawTriangles(std::span<const PaintVertex> vertices, const Sprite& sprite) {
    TextureRegion region;
    if (sprite) {
        const auto source = sprite.Source();
        // A sprite without a source draws nothing, whereas an empty sprite leaves the triangles to
        // their tints.
        if (!source)
            return;
        const float scale = TextureScale(vertices, source->Size);
        // Also stops at NaN, which comes from triangles that cover no area both on the target and
        // in the picture.
        if (!(scale > SmallestScale))
            return;
        region = _context.Sprites().Find(source, scale);
    }
    const auto place = [&](const PaintVertex& vertex) {
        const Vector2 position = ToTarget(vertex.Position);
        const Vector2 uv = PointIn(region, vertex.Uv);
        return DeviceVertex{position.x, position.y, uv.x, uv.y, ToPixel(vertex.Tint)};
    };
    // One or two vertices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
        _context.Add(region.Texture, {place(vertices[i]), place(vertices[i + 1]), place(vertices[i + 2])});
}

void Painter::DrawGlyphs(std::span<const Glyph> glyphs, const TextStyle& style) {
    // The outlines of all glyphs come first, so that none of them covers a neighbour's letter.
    if (style.OutlineWidth > 0)
        DrawGlyphLayer(glyphs, style, true);
    DrawGlyphLayer(glyphs, style, false);
}

void Painter::DrawGlyphLayer(std::span<const Glyph> glyphs, const TextStyle& style, bool outline) {
    const float pixels = style.Size * std::max(PixelsPerUnit().x, PixelsPerUnit().y);
    // Text under one target pixel in size is skipped, as is a size that is NaN.
    if (!(pixels >= 1))
        return;
    // The outline is passed as a fraction of the font size, matching the glyph areas below, which
    // are fractions as well.
    const auto cut = GlyphCache::ChooseCut(pixels, outline ? style.OutlineWidth / style.Size : 0);
    for (const Glyph& glyph : glyphs) {
        const auto placed = _context.Glyphs().Find(cut, glyph.Character);
        if (!placed)
            continue;
        const Quad quad =
            Place(glyph.Position + placed->Area.Min() * style.Size, glyph.Position + placed->Area.Max() * style.Size);
        // The outline fades with its letter: an outline alpha of 0.8 under a glyph alpha of 0.5
        // gives 0.4.
        const Pixel tint =
            ToPixel(outline ? style.OutlineColor.WithAlpha(style.OutlineColor.a * glyph.Tint.a) : glyph.Tint);
        if (IsVisible(quad))
            Emit(quad, placed->Region, tint, tint);
    }
}

// The transform and the view are applied in turn, not merged: tiles that share a corner in the world then share it on
// the target to the last bit, and no seam can open between them.
Vector2 Painter::ToTarget(Vector2 point) const {
    const Vector2 inView = Scaled(_transform.MapPoint(point).XY() - _view.Min(), _viewScale);
    // Target rows count from the top. On a target 1080 high, a point 54 pixels above the view's
    // bottom lands at 1026.
    return {inView.x, _targetSize.y - inView.y};
}

// The lengths of the transformed axes, so rotation is accounted for and a mirrored axis still
// counts as positive.
Vector2 Painter::PixelsPerUnit() const {
    return {Scaled(_transform.Columns[0].XY(), _viewScale).Length(),
            Scaled(_transform.Columns[1].XY(), _viewScale).Length()};
}

// The square root of drawn over authored area gives one scale for the whole mesh. Two triangles
// covering 50x50 pixels with all of a 100x100 sprite give the root of 2500 / 10000, which is 0.5.
// Cross yields twice a triangle's area, but on both sides, so that cancels.
float Painter::TextureScale(std::span<const PaintVertex> vertices, Vector2 spriteSize) const {
    float drawnArea = 0;
    float authoredArea = 0;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const auto corners = vertices.subspan(i, 3);
        drawnArea +=
            std::abs(Cross(corners[1].Position - corners[0].Position, corners[2].Position - corners[0].Position));
        authoredArea += std::abs(Cross(corners[1].Uv - corners[0].Uv, corners[2].Uv - corners[0].Uv));
    }
    const Vector2 pixels = PixelsPerUnit();
    return std::sqrt(drawnArea * pixels.x * pixels.y / (authoredArea * spriteSize.x * spriteSize.y));
}

Painter::Quad Painter::Place(Rect area) const {
    return Place(area.Min(), area.Max());
}

Painter::Quad Painter::Place(Vector2 min, Vector2 max) const {
    return {ToTarget(min), ToTarget({max.x, min.y}), ToTarget(max), ToTarget({min.x, max.y})};
}

// Tests the upright box around the corners. A turned quad just off a corner of the target may
// pass, but one that reaches into the target is not dropped. Merely touching the border does not
// count.
bool Painter::IsVisible(const Quad& quad) const {
    const auto [left, right] = std::minmax({quad.LowerLeft.x, quad.LowerRight.x, quad.UpperRight.x, quad.UpperLeft.x});
    const auto [top, bottom] = std::minmax({quad.LowerLeft.y, quad.LowerRight.y, quad.UpperRight.y, quad.UpperLeft.y});
    return right > 0 && left < _targetSize.x && bottom > 0 && top < _targetSize.y;
}

void Painter::Emit(const Quad& quad, const TextureRegion& region, Pixel bottomTint, Pixel topTint) {
    const DeviceVertex lowerLeft{quad.LowerLeft.x, quad.LowerLeft.y, region.Left, region.Bottom, bottomTint};
    const DeviceVertex lowerRight{quad.LowerRight.x, quad.LowerRight.y, region.Right, region.Bottom, bottomTint};
    const DeviceVertex upperRight{quad.UpperRight.x, quad.UpperRight.y, region.Right, region.Top, topTint};
    const DeviceVertex upperLeft{quad.UpperLeft.x, quad.UpperLeft.y, region.Left, region.Top, topTint};
    // Both triangles share the diagonal from lower left to upper right and use identical vertices
    // there, so no gap opens along it.
    _context.Add(region.Texture, {lowerLeft, lowerRight, upperRight, lowerLeft, upperRight, upperLeft});
}

} // namespace Halvik::Engine

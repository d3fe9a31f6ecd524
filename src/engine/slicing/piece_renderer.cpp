/*
 * Turns a polygon into a picture mesh and a rim mesh once per SetPolygon, so Draw merely submits
 * them.
 */
#include "engine/slicing/piece_renderer.h"

namespace Halvik::Engine {

void PieceRenderer::SetPolygon(const Polygon2D& polygon, float rimWidth) {
    _face.clear();
    _rim.clear();
    AppendFill(_face, polygon, _setup.PictureArea);
    if (rimWidth > 0)
        AppendOutline(_rim, polygon, rimWidth, _setup.RimColor);
    const Rect bounds = polygon.Bounds();
    // Each side grows by rimWidth: 4 by 2 with a rim of 0.5 becomes 5 by 3.
    _bounds = Rect::FromCenter(bounds.Center(), bounds.Size() + Vector2::One * 2 * rimWidth);
}

void PieceRenderer::Draw(Painter& painter) const {
    painter.SetTransform(Object());
    painter.DrawTriangles(_face, _setup.Picture);
    painter.DrawTriangles(_rim);
}

} // namespace Halvik::Engine

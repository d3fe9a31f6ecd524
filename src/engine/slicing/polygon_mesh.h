#pragma once

#include "engine/physics/polygon_2d.h"
#include "engine/render/painter.h"

namespace Halvik::Engine {

/// Three vertices to a triangle.
using PolygonMesh = std::vector<PaintVertex>;

/// Covers the polygon with its part of a picture that is stretched over `pictureArea`.
void AppendFill(PolygonMesh& mesh, const Polygon2D& polygon, Rect pictureArea);
/// Draws a line with soft edges along the outline and round every hole.
void AppendOutline(PolygonMesh& mesh, const Polygon2D& polygon, float width, Color color);
/// The corners go round the quad.
void AppendQuad(PolygonMesh& mesh, const std::array<PaintVertex, 4>& corners);

/// At each corner of a closed path, the offset to the right that is one unit away from both of its edges; less at
/// sharp corners. To the right of a counter-clockwise path is outside.
std::vector<Vector2> CornerNormals(const Polygon2D::Path& path);

} // namespace Halvik::Engine

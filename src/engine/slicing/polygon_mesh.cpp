/*
 * Builds triangle lists for filled and outlined polygons. A fill maps each triangle corner into
 * the picture, while an outline lays three strips of quads along each edge, offset by the corner
 * normals. The Append functions add to the mesh, so a caller that wants a fresh one clears it
 * first.
 */
#include "engine/slicing/polygon_mesh.h"

#include <algorithm>

namespace Halvik::Engine {
namespace {

/// How far a line takes to fade out at its edges; about a pixel in a usual view.
constexpr float Feather = 0.04f;

/// Limits how far the offset of a sharp corner sticks out.
constexpr float SmallestMitreDivisor = 0.5f;

void AppendLoop(PolygonMesh& mesh, const Polygon2D::Path& path, float width, Color color) {
    const std::vector<Vector2> normals = CornerNormals(path);
    const float half = width / 2;
    // A width of 0.2 gives lanes at -0.14, -0.1, 0.1 and 0.14. The outer two are transparent,
    // which softens both edges.
    const std::array offsets{-half - Feather, -half, half, half + Feather};
    const std::array colors{color.WithAlpha(0), color, color, color.WithAlpha(0)};
    const auto vertex = [&](std::size_t corner, std::size_t lane) {
        // Wraps round, so the last edge joins the first corner.
        corner %= path.size();
        return PaintVertex{.Position = path[corner] + normals[corner] * offsets[lane], .Tint = colors[lane]};
    };
    for (std::size_t i = 0; i < path.size(); ++i) {
        for (std::size_t lane = 0; lane + 1 < offsets.size(); ++lane)
            AppendQuad(mesh, {vertex(i, lane), vertex(i + 1, lane), vertex(i + 1, lane + 1), vertex(i, lane + 1)});
    }
}

} // namespace

void AppendFill(PolygonMesh& mesh, const Polygon2D& polygon, Rect pictureArea) {
    for (const Polygon2D::Path& triangle : polygon.ConvexParts(3)) {
        for (const Vector2 corner : triangle) {
            const Vector2 inside = corner - pictureArea.Min();
            // In an area of 4 by 2 from (1, 1), corner (2, 2) maps to (0.25, 0.5). Corners outside
            // take the border's value.
            mesh.push_back({corner, {Clamp01(inside.x / pictureArea.width), Clamp01(inside.y / pictureArea.height)}});
        }
    }
}

void AppendOutline(PolygonMesh& mesh, const Polygon2D& polygon, float width, Color color) {
    AppendLoop(mesh, polygon.Points, width, color);
    for (const Polygon2D::Path& hole : polygon.Holes)
        AppendLoop(mesh, hole, width, color);
}

void AppendQuad(PolygonMesh& mesh, const std::array<PaintVertex, 4>& corners) {
    // Two triangles share the diagonal from 0 to 2, so the corners must be given in order round
    // the quad.
    mesh.insert(mesh.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

std::vector<Vector2> CornerNormals(const Polygon2D::Path& path) {
    const auto edgeNormal = [&path](std::size_t i) {
        const Vector2 along = (path[(i + 1) % path.size()] - path[i % path.size()]).Normalized();
        return Vector2{along.y, -along.x};
    };
    std::vector<Vector2> normals;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Adding the size first keeps the unsigned index from wrapping below zero at i = 0.
        const Vector2 before = edgeNormal(i + path.size() - 1);
        const Vector2 after = edgeNormal(i);
        // At a right angle, (0, -1) and (1, 0) give (1, -1), which moves both edges by the full
        // distance. The lower limit keeps the length to 2 at most and avoids dividing by zero
        // where the path turns back.
        normals.push_back((before + after) / std::max(1 + Dot(before, after), SmallestMitreDivisor));
    }
    return normals;
}

} // namespace Halvik::Engine

/*
 * Turns a few points into a smooth closed outline, and the outline into one triangle mesh for the
 * fill and one for the edge strip. The constructor samples the curve, OnCreate gives the outline
 * to the collider and builds the meshes, and Draw just hands them to the painter. The outline is
 * made counter-clockwise whichever way the points go, and the edge strip relies on that for its
 * normals and the direction of its picture.
 */
#include "engine/slicing/spline_shape.h"

#include "engine/physics/collider_2d.h"
#include "engine/slicing/polygon_clipping.h"

#include <algorithm>
#include <stdexcept>

namespace Halvik::Engine {
namespace {

/// The outline has a corner about this often.
constexpr float CornerSpacing = 0.5f;
/// The edge strip thins out between these two upward parts of the outline's normal.
constexpr float FullEdgeFrom = 0.55f;
constexpr float NoEdgeBelow = 0.05f;

/// The Catmull-Rom curve from b to c.
Vector2 OnCurve(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float t) {
    // Gives b at t = 0 and c at t = 1; a and d merely bend the way between them.
    return b + ((c - a) + (2 * a - 5 * b + 4 * c - d + (3 * (b - c) + d - a) * t) * t) * (t / 2);
}

/// Counter-clockwise, with evenly spaced corners.
Polygon2D Smoothed(const std::vector<Vector2>& points) {
    if (points.size() < 3)
        throw std::invalid_argument("A spline shape needs at least three points");
    constexpr int SamplesPerSpan = 256;
    const auto at = [&points](std::size_t i) { return points[i % points.size()]; };

    Polygon2D outline{{at(1)}};
    float doubleArea = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Adds up twice the signed area of the given points, which is negative when they go
        // clockwise.
        doubleArea += Cross(at(i), at(i + 1));
        for (int sample = 0; sample < SamplesPerSpan; ++sample) {
            const float t = static_cast<float>(sample) / SamplesPerSpan;
            const Vector2 point = OnCurve(at(i), at(i + 1), at(i + 2), at(i + 3), t);
            // Samples are dropped until one is far enough from the last corner. The line that
            // closes the outline may therefore be shorter than the spacing.
            if (Distance(point, outline.Points.back()) >= CornerSpacing)
                outline.Points.push_back(point);
        }
    }
    if (doubleArea < 0)
        std::ranges::reverse(outline.Points);
    return outline;
}

} // namespace

SplineShape::SplineShape(Setup setup)
    : Drawable(setup.Order), _setup(std::move(setup)), _outline(Smoothed(_setup.Points)) {}

void SplineShape::OnCreate() {
    if (const auto collider = GetComponent<PolygonCollider2D>())
        collider->SetPolygon(_outline);
    BuildFill();
    if (_setup.Edge.Exists())
        BuildEdge();
}

// Pictures share an atlas and cannot wrap, so the shape is cut up along the repeats.
void SplineShape::BuildFill() {
    const Rect bounds = _outline.Bounds();
    // Without a picture, one repeat covers the whole shape.
    const Vector2 size = _setup.Fill.Exists() ? _setup.Fill.WorldSize() : bounds.Size();
    for (float y = bounds.y; y < bounds.Max().y; y += size.y) {
        for (float x = bounds.x; x < bounds.Max().x; x += size.x) {
            const Rect repeat{x, y, size.x, size.y};
            // A hollow in the outline can split one repeat into several pieces. Each is given the
            // whole repeat as its picture area, so the pattern stays aligned where it is cut.
            for (const Polygon2D& piece : Intersect(_outline, Polygon2D::Box(size).Moved(repeat.Center())))
                AppendFill(_fill, piece, repeat);
        }
    }
}

void SplineShape::BuildEdge() {
    const Polygon2D::Path& path = _outline.Points;
    const std::vector<Vector2> normals = CornerNormals(path);
    const Vector2 size = _setup.Edge.WorldSize();
    // A repeat takes a whole number of edges so that it ends on a corner: a width of 2 takes 4,
    // and a very narrow picture still takes 1.
    const float edgesPerRepeat = std::max(std::round(size.x / CornerSpacing), 1.0f);
    const auto hang = [&](std::size_t i) {
        // Points inwards. A normal with an upward part of 0.3 gives half the full depth, as (0.3 -
        // 0.05) / 0.5 = 0.5.
        return normals[i] * -size.y * InverseLerp(NoEdgeBelow, FullEdgeFrom, normals[i].y);
    };

    for (std::size_t i = 0; i < path.size(); ++i) {
        const std::size_t next = (i + 1) % path.size();
        // Along the top, a counter-clockwise outline runs from right to left.
        const float right = 1 - std::fmod(static_cast<float>(i), edgesPerRepeat) / edgesPerRepeat;
        // With 4 edges to a repeat, corner 1 has its right at 0.75 and its left at 0.5.
        const float left = right - 1 / edgesPerRepeat;
        AppendQuad(_edge, {{{path[i], {right, 1}},
                            {path[next], {left, 1}},
                            {path[next] + hang(next), {left, 0}},
                            {path[i] + hang(i), {right, 0}}}});
    }
}

void SplineShape::Draw(Painter& painter) const {
    painter.SetTransform(Object());
    painter.DrawTriangles(_fill, _setup.Fill);
    painter.DrawTriangles(_edge, _setup.Edge);
}

} // namespace Halvik::Engine

#pragma once

#include "engine/math/matrix.h"
#include "engine/math/rect.h"

#include <vector>

namespace Halvik::Engine {

/// A closed outline that does not cross itself, convex or not, with any holes inside it. Either winding will do.
struct Polygon2D {
    using Path = std::vector<Vector2>;

    static constexpr int DefaultCircleEdges = 32;

    Path Points{};
    std::vector<Path> Holes{};

    // These three are centred on the origin.

    static Polygon2D Box(Vector2 size);
    static Polygon2D Circle(float radius, int edges = DefaultCircleEdges);
    /// Round at both ends of its longer side.
    static Polygon2D Capsule(Vector2 size, int edges = DefaultCircleEdges);

    Polygon2D Mapped(const Matrix& map) const;
    Polygon2D Moved(Vector2 offset) const;
    /// Turned counter-clockwise about the origin.
    Polygon2D Rotated(float radians) const;

    /// Without the holes.
    float Area() const;
    Rect Bounds() const;
    /// Covers the polygon exactly with counter-clockwise convex parts of at most that many corners, 3 for triangles.
    std::vector<Path> ConvexParts(std::size_t maxCorners) const;
};

} // namespace Halvik::Engine

#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include <array>
#include <optional>
#include <span>

namespace Halvik::Engine::Detail {

/// Everything within `Radius` of a convex core: a point makes a circle, two points a capsule or an edge, more a
/// polygon. Casts and triggers are worked out on these exact shapes, without the skin that the solver gives polygons.
struct ConvexShape {
    /// Counter-clockwise.
    std::array<b2Vec2, b2_maxPolygonVertices> Vertices;
    int Count = 0;
    float Radius = 0;

    /// `core` is convex and may wind either way.
    static ConvexShape Around(std::span<const b2Vec2> core, float radius = 0);
    static ConvexShape Circle(b2Vec2 center, float radius) { return Around({&center, 1}, radius); }

    std::span<const b2Vec2> Core() const { return {Vertices.data(), static_cast<std::size_t>(Count)}; }
    ConvexShape Placed(const b2Transform& placement) const;
    b2AABB Bounds() const;
};

/// Where a moving shape first meets a still one.
struct Impact {
    /// The way travelled; 0 when they overlap from the start.
    float Distance = 0;
    /// How deep they overlap at the start.
    float Depth = 0;
    /// On the surface of the still shape, and pointing out of it.
    b2Vec2 Point;
    b2Vec2 Normal;
};

/// The width of the gap between two shapes; negative by the depth of their overlap.
float Separation(const ConvexShape& a, const ConvexShape& b);

/// Moves a shape along a unit direction, for a distance that may be 0. Shapes that only touch at the start do not
/// count unless the move presses them together.
std::optional<Impact> Sweep(const ConvexShape& moving, b2Vec2 direction, float distance, const ConvexShape& still);

} // namespace Halvik::Engine::Detail

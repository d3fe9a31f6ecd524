/*
 * Measures the gap between two rounded convex shapes and finds where one, moved along a line,
 * first meets the other. Both questions go through OverlapRegion, which merges the pair into a
 * single rounded polygon: the distance of the origin from it is the gap, and a ray from the origin
 * gives the sweep. ContactPoint then returns to the two real shapes to place the point of contact.
 * The outward normals rely on counter-clockwise corners, which Around and KeepHull provide.
 */
#include "engine/physics/detail/convex_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Halvik::Engine::Detail {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Lengths below this are rounding noise at the coordinates of a level.
constexpr float Tolerance = 1e-4f;

/// Corners this close to the foremost one form a flat face with it.
constexpr float FaceThickness = 1e-3f;

b2Vec2 Unit(b2Vec2 vector) {
    // A vector too short to have a direction yields straight up, so callers always get a unit
    // normal.
    return vector.Normalize() > 0 ? vector : b2Vec2(0, 1);
}

b2Vec2 OutwardNormal(b2Vec2 edge) {
    // This turns the edge clockwise by a right angle: (1, 0) becomes (0, -1), which is outward for
    // the lower side of a counter-clockwise polygon.
    return Unit(b2Cross(edge, 1.0f));
}

struct Gap {
    float Width;
    b2Vec2 Normal;
};

/// Every displacement of one shape that makes it overlap another. It is a rounded convex polygon too, which turns
/// each question about two shapes into one about a point or a ray from the origin.
class OverlapRegion {
public:
    // A disc of radius 0.5 at the origin and one of radius 1 at (5, 0) give the corner (5, 0) with
    // radius 1.5, and so a gap of 3.5.
    OverlapRegion(const ConvexShape& moving, const ConvexShape& still) : _radius(moving.Radius + still.Radius) {
        for (const b2Vec2& own : moving.Core())
            for (const b2Vec2& other : still.Core())
                _corners[_count++] = other - own;
        // If one core is a single corner, the differences are the other core shifted or turned by
        // half a circle, and already in order.
        if (moving.Count > 1 && still.Count > 1)
            KeepHull();
    }

    // A negative width is the depth of the overlap, and the normal shows the shortest way out for
    // the moving shape.
    Gap GapToOrigin() const {
        Gap nearestFace{-Infinity, {0, 1}};
        float nearestSquared = Infinity;
        b2Vec2 nearest(0, 0);
        for (int i = 0; i < _count; ++i) {
            const b2Vec2 edge = Edge(i);
            const b2Vec2 normal = OutwardNormal(edge);
            // The height of the origin above the face's line. Inside, all heights are negative and
            // the largest belongs to the nearest face: for a region from (-1, -2) to (3, 2) that
            // is -1, at the left side.
            if (const float height = -b2Dot(_corners[i], normal); height > nearestFace.Width)
                nearestFace = {height, normal};
            // A lone corner has an edge of length zero; the lower limit keeps the division finite.
            const float along = -b2Dot(_corners[i], edge) / std::max(edge.LengthSquared(), Tolerance * Tolerance);
            const b2Vec2 point = _corners[i] + std::clamp(along, 0.0f, 1.0f) * edge;
            if (point.LengthSquared() < nearestSquared) {
                nearestSquared = point.LengthSquared();
                nearest = point;
            }
        }
        const float distance = std::sqrt(nearestSquared);
        const bool inside = _count > 2 && nearestFace.Width <= 0;
        // When the nearest point lies within a face, distance and height agree. The face's normal
        // is then used, as it stays exact even where the distance is close to zero.
        const bool facesEdge = _count > 1 && distance - nearestFace.Width < Tolerance;
        if (inside || facesEdge)
            return {nearestFace.Width - _radius, nearestFace.Normal};
        return {distance - _radius, Unit(-nearest)};
    }

    /// Where a ray from the origin, which lies outside, enters; the width is infinite when it misses.
    Gap GapAlong(b2Vec2 direction) const {
        // The outline consists of the faces moved out by the radius and a circle around each
        // corner. Both are tried, and the earliest entry wins.
        Gap entry{Infinity, {0, 1}};
        for (int i = 0; _count > 1 && i < _count; ++i) {
            b2Vec2 tangent = Edge(i);
            const float length = tangent.Normalize();
            const b2Vec2 normal = b2Cross(tangent, 1.0f);
            // A ray enters through a face it runs against; faces it leaves or runs along are
            // passed over.
            const float approach = b2Dot(direction, normal);
            if (approach > -Tolerance)
                continue;
            // With a corner at x = 3, the normal (-1, 0), radius 0.5 and the direction (1, 0) this
            // is (-3 + 0.5) / -1 = 2.5.
            const float distance = (b2Dot(_corners[i], normal) + _radius) / approach;
            const float along = b2Dot(distance * direction - _corners[i], tangent);
            // The slack is measured across the face, so a shape that already touches it, give or
            // take rounding, still hits.
            const bool ahead = distance * -approach >= -Tolerance;
            if (ahead && distance < entry.Width && along >= -Tolerance && along <= length + Tolerance)
                entry = {distance, normal};
        }
        for (int i = 0; _radius > 0 && i < _count; ++i) {
            const float ahead = b2Dot(_corners[i], direction);
            const float aside = b2Cross(direction, _corners[i]);
            // Corners behind the origin are skipped, and so are circles that the ray merely
            // grazes.
            if (ahead <= 0 || std::abs(aside) >= _radius - Tolerance)
                continue;
            // For a corner at (3, 0.3), radius 0.5 and the direction (1, 0), half the chord is
            // 0.4, and the ray enters at 2.6.
            const float distance = ahead - std::sqrt(_radius * _radius - aside * aside);
            // A circle has to win by more than the tolerance, so that where it runs into a face
            // the face's normal is kept.
            if (distance < entry.Width - Tolerance)
                entry = {distance, Unit(distance * direction - _corners[i])};
        }
        return entry;
    }

private:
    static constexpr int Capacity = b2_maxPolygonVertices * b2_maxPolygonVertices;

    b2Vec2 Edge(int i) const { return _corners[i + 1 < _count ? i + 1 : 0] - _corners[i]; }

    /// The monotone chain: the lower half of the hull from left to right, then the upper half back.
    void KeepHull() {
        std::sort(_corners.begin(), _corners.begin() + _count,
                  [](b2Vec2 a, b2Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        std::array<b2Vec2, Capacity + 1> hull;
        int size = 0;
        const auto append = [&](b2Vec2 point, int fixedCount) {
            // Drops the last corner unless the way turns left there, so corners on a straight line
            // go too: of (0, 0), (1, 0) and (2, 0) the middle one is removed. The first fixedCount
            // corners stay out of reach.
            while (size > fixedCount && b2Cross(hull[size - 1] - hull[size - 2], point - hull[size - 2]) <= 0)
                --size;
            hull[size++] = point;
        };
        for (int i = 0; i < _count; ++i)
            append(_corners[i], 1);
        // From here on the lower half is fixed. The upper half ends with the first corner again,
        // which is why the hull has room for one more than Capacity.
        const int lowerCount = size;
        for (int i = _count - 2; i >= 0; --i)
            append(_corners[i], lowerCount);
        // Corners that differ by rounding alone would make an edge with an arbitrary normal.
        _count = 0;
        // Stopping one short leaves out the repeated first corner, which serves just as the end of
        // the last edge.
        for (int i = 0; i + 1 < size; ++i) {
            if (b2DistanceSquared(hull[i], hull[i + 1]) > Tolerance * Tolerance)
                _corners[_count++] = hull[i];
        }
        // If all corners fall together, the leftmost one, still in its place, stands for them.
        _count = std::max(_count, 1);
    }

    std::array<b2Vec2, Capacity> _corners;
    int _count = 0;
    float _radius;
};

/// The corner or face of a core that lies furthest in some direction, and its extent along `tangent`.
struct Front {
    float Reach = -Infinity;
    float From = Infinity;
    float To = -Infinity;

    Front(const ConvexShape& shape, b2Vec2 direction, b2Vec2 tangent) {
        for (const b2Vec2& vertex : shape.Core())
            Reach = std::max(Reach, b2Dot(vertex, direction));
        // A second pass is needed because the face is measured from the final Reach. A single
        // foremost corner gives From equal to To.
        for (const b2Vec2& vertex : shape.Core()) {
            if (b2Dot(vertex, direction) >= Reach - FaceThickness) {
                From = std::min(From, b2Dot(vertex, tangent));
                To = std::max(To, b2Dot(vertex, tangent));
            }
        }
    }
};

/// The middle of the stretch of `still`'s surface that faces the moving shape.
b2Vec2 ContactPoint(const ConvexShape& moving, b2Vec2 displacement, const ConvexShape& still, b2Vec2 normal) {
    // Normal and tangent form a right-angled frame in which the two fronts can be compared as
    // plain intervals.
    const b2Vec2 tangent = normal.Skew();
    const Front surface(still, normal, tangent);
    const Front nose(moving, -normal, tangent);
    const float shift = b2Dot(displacement, tangent);
    // The moving front is cut to the surface: a box over x from 8 to 12 on a floor from 0 to 10
    // touches from 8 to 10, so the point lies at 9.
    const float from = std::clamp(nose.From + shift, surface.From, surface.To);
    const float to = std::clamp(nose.To + shift, surface.From, surface.To);
    return (surface.Reach + still.Radius) * normal + (from + to) / 2 * tangent;
}

} // namespace

ConvexShape ConvexShape::Around(std::span<const b2Vec2> core, float radius) {
    ConvexShape shape;
    shape.Radius = radius;
    float doubleArea = 0;
    for (std::size_t i = 0; i < core.size(); ++i) {
        // The checked access throws when the core has more corners than fit.
        shape.Vertices.at(shape.Count++) = core[i];
        doubleArea += b2Cross(core[i] - core[0], core[(i + 1) % core.size()] - core[0]);
    }
    // A negative area means the corners run clockwise. A segment or a single point has no area and
    // stays as it is.
    if (doubleArea < 0)
        std::reverse(shape.Vertices.begin(), shape.Vertices.begin() + shape.Count);
    return shape;
}

ConvexShape ConvexShape::Placed(const b2Transform& placement) const {
    ConvexShape placed = *this;
    // A b2Transform turns and shifts but cannot mirror, so the corners stay counter-clockwise and
    // the radius holds.
    for (int i = 0; i < Count; ++i)
        placed.Vertices[i] = b2Mul(placement, Vertices[i]);
    return placed;
}

b2AABB ConvexShape::Bounds() const {
    b2AABB bounds{{Infinity, Infinity}, {-Infinity, -Infinity}};
    for (const b2Vec2& vertex : Core()) {
        bounds.lowerBound = b2Min(bounds.lowerBound, vertex - b2Vec2(Radius, Radius));
        bounds.upperBound = b2Max(bounds.upperBound, vertex + b2Vec2(Radius, Radius));
    }
    return bounds;
}

float Separation(const ConvexShape& a, const ConvexShape& b) {
    return OverlapRegion(a, b).GapToOrigin().Width;
}

std::optional<Impact> Sweep(const ConvexShape& moving, b2Vec2 direction, float distance, const ConvexShape& still) {
    const OverlapRegion region(moving, still);
    // A real overlap ends the sweep at once, with its depth in place of a distance. Shapes that
    // merely touch go on to the ray, so that one resting on another can still slide along it or
    // leave it.
    if (const Gap gap = region.GapToOrigin(); gap.Width < -Tolerance)
        return Impact{0, -gap.Width, ContactPoint(moving, {0, 0}, still, gap.Normal), gap.Normal};
    if (distance <= 0)
        return std::nullopt;
    const Gap entry = region.GapAlong(direction);
    // A miss has an infinite width and ends here too.
    if (entry.Width > distance)
        return std::nullopt;
    // The slack for touching faces can put the entry slightly behind the start, which must not
    // turn into a backward move.
    const float travelled = std::max(entry.Width, 0.0f);
    return Impact{travelled, 0, ContactPoint(moving, travelled * direction, still, entry.Normal), entry.Normal};
}

} // namespace Halvik::Engine::Detail

#include "engine/physics/polygon_2d.h"

#include <algorithm>
#include <optional>

namespace Halvik::Engine {
namespace {

using Path = Polygon2D::Path;

/// Positive when the way from a over b to c turns left.
double Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

Vector2 Before(const Path& path, std::size_t i) {
    return path[(i + path.size() - 1) % path.size()];
}

Vector2 After(const Path& path, std::size_t i) {
    return path[(i + 1) % path.size()];
}

float SignedArea(const Path& path) {
    double sum = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
        sum += Turn(path[0], path[i], After(path, i));
    return static_cast<float>(sum / 2);
}

Path Wound(Path path, bool counterClockwise) {
    if ((SignedArea(path) > 0) != counterClockwise)
        std::ranges::reverse(path);
    return path;
}

/// Whether a line from the ring's corner to the target starts on the inside and crosses no edge.
bool Sees(const Path& ring, std::size_t corner, Vector2 target) {
    const Vector2 from = ring[corner];
    const bool leftOfIncoming = Turn(Before(ring, corner), from, target) >= 0;
    const bool leftOfOutgoing = Turn(from, After(ring, corner), target) >= 0;
    const bool convex = Turn(Before(ring, corner), from, After(ring, corner)) > 0;
    if (convex ? !(leftOfIncoming && leftOfOutgoing) : !(leftOfIncoming || leftOfOutgoing))
        return false;

    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector2 a = ring[i];
        const Vector2 b = After(ring, i);
        if (Turn(from, target, a) * Turn(from, target, b) < 0 && Turn(a, b, from) * Turn(a, b, target) < 0)
            return false;
    }
    return true;
}

/// One counter-clockwise ring that runs along a cut to each hole, round it and back. Holes are joined from right to
/// left and towards the right, so that no cut meets a hole that is still to come.
Path JoinHoles(const Polygon2D& polygon) {
    std::vector<Path> holes;
    for (const Path& path : polygon.Holes) {
        if (path.size() < 3)
            continue;
        Path& hole = holes.emplace_back(Wound(path, false));
        std::ranges::rotate(hole, std::ranges::max_element(hole, {}, &Vector2::x));
    }
    std::ranges::stable_sort(holes, std::greater{}, [](const Path& hole) { return hole.front().x; });

    Path ring = Wound(polygon.Points, true);
    for (Path& hole : holes) {
        const Vector2 start = hole.front();
        std::optional<std::size_t> nearest;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const bool nearer = !nearest || Distance(ring[i], start) < Distance(ring[*nearest], start);
            if (nearer && ring[i].x >= start.x && Sees(ring, i, start))
                nearest = i;
        }
        if (nearest) {
            hole.insert(hole.end(), {start, ring[*nearest]});
            ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(*nearest) + 1, hole.begin(), hole.end());
        }
    }
    return ring;
}

bool IsEar(const Path& ring, std::size_t corner) {
    const Vector2 a = Before(ring, corner);
    const Vector2 b = ring[corner];
    const Vector2 c = After(ring, corner);
    return Turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](Vector2 p) {
               return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0 && p != a && p != b && p != c;
           });
}

/// Adds a triangle to a part with which it shares an edge, provided the part stays convex.
bool Absorb(Path& part, const Path& triangle) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        for (std::size_t k = 0; k < triangle.size(); ++k) {
            if (part[i] != triangle[k] || After(part, i) != Before(triangle, k))
                continue;
            const Vector2 tip = After(triangle, k);
            if (Turn(Before(part, i), part[i], tip) <= 0 || Turn(tip, After(part, i), After(part, i + 1)) <= 0)
                return false;
            part.insert(part.begin() + static_cast<std::ptrdiff_t>(i) + 1, tip);
            return true;
        }
    }
    return false;
}

} // namespace

Polygon2D Polygon2D::Box(Vector2 size) {
    const Vector2 half = size / 2;
    return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

Polygon2D Polygon2D::Circle(float radius, int edges) {
    Polygon2D circle;
    for (int i = 0; i < edges; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(edges);
        circle.Points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return circle;
}

Polygon2D Polygon2D::Capsule(Vector2 size, int edges) {
    const float radius = std::min(size.x, size.y) / 2;
    const Vector2 end = size / 2 - Vector2{radius, radius};
    // Turned by half an edge, no corner lies on the line that parts the two ends.
    Polygon2D capsule = Circle(radius, edges).Rotated(Pi / static_cast<float>(edges));
    for (Vector2& point : capsule.Points)
        point += Dot(point, end) > 0 ? end : -end;
    return capsule;
}

Polygon2D Polygon2D::Mapped(const Matrix& map) const {
    Polygon2D mapped = *this;
    const auto apply = [&map](Path& path) {
        for (Vector2& point : path)
            point = map.MapPoint(point).XY();
    };
    apply(mapped.Points);
    std::ranges::for_each(mapped.Holes, apply);
    return mapped;
}

Polygon2D Polygon2D::Moved(Vector2 offset) const {
    return Mapped(Matrix::From({.Position = offset}));
}

Polygon2D Polygon2D::Rotated(float radians) const {
    return Mapped(Matrix::From({.Rotation = Quaternion::AboutZ(radians * RadToDeg)}));
}

float Polygon2D::Area() const {
    float area = std::abs(SignedArea(Points));
    for (const Path& hole : Holes)
        area -= std::abs(SignedArea(hole));
    return area;
}

Rect Polygon2D::Bounds() const {
    if (Points.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(Points, {}, &Vector2::x);
    const auto [bottom, top] = std::ranges::minmax(Points, {}, &Vector2::y);
    return Rect::FromCorners({left.x, bottom.y}, {right.x, top.y});
}

// Clips ears going round the ring. A ring that crosses itself runs out of them, and what is left of it is dropped.
std::vector<Path> Polygon2D::ConvexParts(std::size_t maxCorners) const {
    std::vector<Path> parts;
    Path ring = JoinHoles(*this);
    for (std::size_t corner = 0, misses = 0; ring.size() >= 3 && misses < ring.size();) {
        const Path triangle{Before(ring, corner), ring[corner], After(ring, corner)};
        const bool flat = Turn(triangle[0], triangle[1], triangle[2]) == 0;
        if (flat || IsEar(ring, corner)) {
            const auto absorbs = [&](Path& part) { return part.size() < maxCorners && Absorb(part, triangle); };
            if (!flat && std::ranges::none_of(parts, absorbs))
                parts.push_back(triangle);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(corner));
            misses = 0;
        } else {
            ++misses;
        }
        corner = (corner + 1) % ring.size();
    }
    return parts;
}

} // namespace Halvik::Engine

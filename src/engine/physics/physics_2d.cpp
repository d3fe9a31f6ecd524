/*
 * Turns the public queries into sweeps of a convex shape through the world. A line is cast as a
 * ray, a ray as a circle of radius 0, and a single hit as a buffer of one, so they all end in
 * CastAll. That function tidies the input, brings the shapes up to date and copies the sorted hits
 * out.
 */
#include "engine/physics/physics_2d.h"

#include "engine/physics/detail/world.h"

#include <algorithm>

namespace Halvik::Engine::Physics2D {
namespace {

using Detail::ConvexShape;
using Detail::FromBox2D;
using Detail::ToBox2D;
using Detail::World;

/// What "unlimited" comes to; far beyond any level.
constexpr float LongestCast = 10'000;

ConvexShape Box(Vector2 center, Vector2 size) {
    const b2Vec2 min = ToBox2D(center - size / 2);
    const b2Vec2 max = ToBox2D(center + size / 2);
    return ConvexShape::Around(std::array{min, b2Vec2(max.x, min.y), max, b2Vec2(min.x, max.y)});
}

std::span<CastHit> CastAll(const ConvexShape& shape, Vector2 direction, float distance, LayerMask layers,
                           std::span<CastHit> buffer) {
    direction = direction.Normalized();
    // An infinite distance has to be cut down, since infinity times a zero component is NaN and
    // the swept bounds would be invalid. Negative distances become 0.
    distance = direction == Vector2::Zero ? 0 : Clamp(distance, 0.0f, LongestCast);

    World& world = World::Get();
    // Must precede the cast, or objects moved since the last step would be met at their old
    // places.
    world.CatchUp();
    const auto hits = world.Cast(shape, ToBox2D(direction), distance, layers.Bits());
    // Hits come sorted, so a buffer that is too small loses the last ones.
    const std::size_t count = std::min(hits.size(), buffer.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Detail::Impact& impact = hits[i].Where;
        buffer[i] = {hits[i].What->Collider(), FromBox2D(impact.Point), FromBox2D(impact.Normal), impact.Distance};
    }
    return buffer.first(count);
}

std::optional<CastHit> CastFirst(const ConvexShape& shape, Vector2 direction, float distance, LayerMask layers) {
    CastHit hit;
    if (CastAll(shape, direction, distance, layers, {&hit, 1}).empty())
        return std::nullopt;
    return hit;
}

} // namespace

void SetLayersMet(Layer layer, LayerMask others) {
    // Each pair is set for both layers, so the latest call wins: if layer 2 is told to meet 3 and
    // then 3 to meet nothing, 2 no longer meets 3.
    for (Layer other = 0; other < LayerCount; ++other)
        World::Get().SetLayersMeet(layer, other, others.Contains(other));
}

std::optional<CastHit> RayCast(Vector2 origin, Vector2 direction, float distance, LayerMask layers) {
    std::optional<CastHit> hit = CircleCast(origin, 0, direction, distance, layers);
    // At distance 0 the impact lies on the collider's surface, which may be away from the ray, so
    // both values are replaced.
    if (hit && hit->Distance == 0) {
        hit->Point = origin;
        hit->Normal = -direction.Normalized();
    }
    return hit;
}

std::optional<CastHit> LineCast(Vector2 from, Vector2 to, LayerMask layers) {
    // From (1, 1) to (4, 5) the direction is (3, 4) and the distance 5; CastAll makes the
    // direction a unit vector. Equal ends test just that point.
    return RayCast(from, to - from, Distance(from, to), layers);
}

std::optional<CastHit> BoxCast(Vector2 center, Vector2 size, Vector2 direction, float distance, LayerMask layers) {
    return CastFirst(Box(center, size), direction, distance, layers);
}

std::optional<CastHit> CircleCast(Vector2 center, float radius, Vector2 direction, float distance, LayerMask layers) {
    return CastFirst(ConvexShape::Circle(ToBox2D(center), radius), direction, distance, layers);
}

std::span<CastHit> BoxCastAll(Vector2 center, Vector2 size, Vector2 direction, float distance,
                              std::span<CastHit> buffer, LayerMask layers) {
    return CastAll(Box(center, size), direction, distance, layers, buffer);
}

std::span<CastHit> CircleCastAll(Vector2 center, float radius, Vector2 direction, float distance,
                                 std::span<CastHit> buffer, LayerMask layers) {
    return CastAll(ConvexShape::Circle(ToBox2D(center), radius), direction, distance, layers, buffer);
}

} // namespace Halvik::Engine::Physics2D

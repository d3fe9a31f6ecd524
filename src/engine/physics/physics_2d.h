#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

#include <limits>
#include <optional>
#include <span>

namespace Halvik::Engine {

/// Where a cast met a collider.
struct CastHit {
    Ref<Collider2D> Collider;
    /// On the collider's surface, and pointing out of it.
    Vector2 Point;
    Vector2 Normal;
    /// How far the ray or shape had travelled.
    float Distance = 0;
};

/// The settings and queries of the 2D physics.
///
/// Casts see triggers, and see every object where it stands at this moment. They report each collider once: the
/// nearest first, then the most deeply overlapped, then the oldest. Whatever overlaps at the start is met at distance
/// 0; merely touching there is no overlap. Directions need not be unit vectors, and a zero one stays on the spot.
namespace Physics2D {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

constexpr Vector2 Gravity() {
    return {0, -9.81f};
}

/// The layer meets exactly these, itself only if it is among them. All layers meet until told otherwise, which must
/// be before colliders on them come close.
void SetLayersMet(Layer layer, LayerMask others);

/// A ray that starts inside a collider meets it at its origin, with the normal pointing back along the ray.
std::optional<CastHit> RayCast(Vector2 origin, Vector2 direction, float distance, LayerMask layers = LayerMask::All);
std::optional<CastHit> LineCast(Vector2 from, Vector2 to, LayerMask layers = LayerMask::All);
/// The box is upright.
std::optional<CastHit> BoxCast(Vector2 center, Vector2 size, Vector2 direction, float distance,
                               LayerMask layers = LayerMask::All);
std::optional<CastHit> CircleCast(Vector2 center, float radius, Vector2 direction, float distance,
                                  LayerMask layers = LayerMask::All);

// These fill the front of the caller's buffer with as many hits as fit, and return that part of it.

std::span<CastHit> BoxCastAll(Vector2 center, Vector2 size, Vector2 direction, float distance,
                              std::span<CastHit> buffer, LayerMask layers = LayerMask::All);
std::span<CastHit> CircleCastAll(Vector2 center, float radius, Vector2 direction, float distance,
                                 std::span<CastHit> buffer, LayerMask layers = LayerMask::All);

} // namespace Physics2D
} // namespace Halvik::Engine

/*
 * Casts rays against boxes by bringing the ray into each box's own space and clipping it there
 * against three pairs of sides. RayCast normalizes the direction, asks EntryDistance about each
 * running box in the roster and keeps the smallest entry. LineCast is a RayCast that ends at the
 * line's length.
 */
#include "engine/platform/physics_3d.h"

#include "engine/scene/roster.h"

#include <algorithm>
#include <limits>

namespace Halvik::Engine {
namespace {

/// The ray is inside the box while it is between the two sides on every axis.
std::optional<float> EntryDistance(const BoxCollider3D& box, Vector3 origin, Vector3 direction) {
    const Matrix toLocal = box.Object().WorldMatrix().Inverse();
    origin = toLocal.MapPoint(origin);
    // The direction is not normalized again here, so that distances still count along the world
    // ray when the object is scaled.
    direction = toLocal.MapDirection(direction);
    const Vector3 half = box.Size() / 2;

    float exit = std::numeric_limits<float>::infinity();
    float entry = -exit;
    for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
        // A ray parallel to these sides never crosses them: it misses outright, or this axis sets
        // no limit. Dividing by the zero would give infinity or NaN.
        if (direction.*axis == 0) {
            if (std::abs(origin.*axis) > half.*axis)
                return std::nullopt;
            continue;
        }
        // The far side is the one the ray heads for. With half 1, origin -3 and direction 1, entry
        // is (-1 + 3) / 1 = 2 and exit is (1 + 3) / 1 = 4.
        const float toFarSide = std::copysign(half.*axis, direction.*axis);
        entry = std::max(entry, (-toFarSide - origin.*axis) / direction.*axis);
        exit = std::min(exit, (toFarSide - origin.*axis) / direction.*axis);
    }
    // A negative entry means that the ray starts inside the box or beyond it. An entry after the
    // exit means that it passes by.
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

} // namespace

BoxCollider3D::BoxCollider3D(Vector3 size) : _size(size) {
    Roster<BoxCollider3D>::Join(*this);
}

std::optional<RayHit3D> Physics3D::RayCast(Vector3 origin, Vector3 direction, float distance) {
    direction = direction.Normalized();
    std::optional<RayHit3D> nearest;
    Roster<BoxCollider3D>::ForEachRunning([&](BoxCollider3D& box) {
        const std::optional<float> entry = EntryDistance(box, origin, direction);
        if (entry && *entry <= distance && (!nearest || *entry < nearest->Distance))
            nearest = RayHit3D{box, origin + direction * *entry, *entry};
    });
    return nearest;
}

std::optional<RayHit3D> Physics3D::LineCast(Vector3 from, Vector3 to) {
    return RayCast(from, to - from, Distance(from, to));
}

} // namespace Halvik::Engine

/*
 * Counts the delay from the first frame, then cuts, and only after the cut turns a held body
 * dynamic, so that it does not start moving inside uncut ground.
 */
#include "terrain/sliceable/slice_on_start.h"

#include "engine/log/log.h"
#include "engine/slicing/sliceable.h"

namespace Halvik::Vexlings {

void SliceOnStart::OnCreate() {
    if (_holdsBody)
        GetComponent<Rigidbody2D>()->SetType(BodyType::Static);
}

void SliceOnStart::OnFirstFrame() {
    After(_delay, [this] { DoSlice(); });
}

void SliceOnStart::DoSlice() {
    const std::optional<Polygon2D> polygon = Slicing::PolygonOf(*GetComponent<Collider2D>());
    if (!polygon) {
        Log::Error("{}: a shape cannot be generated from a polygon collider", DebugName());
        return;
    }
    // The polygon is turned but not moved, since the position is passed separately. An angle of 90
    // degrees goes in as about 1.57 radians.
    Slicing::SliceAll(polygon->Rotated(Object().Angle() * DegToRad), Position().XY(), /*destroyInside=*/true);
    if (_holdsBody)
        GetComponent<Rigidbody2D>()->SetType(BodyType::Dynamic);
}

} // namespace Halvik::Vexlings

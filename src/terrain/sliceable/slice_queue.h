#pragma once

#include "engine/physics/polygon_2d.h"

namespace Halvik::Vexlings {

/// A cut through all sliceable terrain that is still to be made.
struct SliceEvent {
    Vector2 Position;
    Polygon2D Polygon;
    /// Whether what lies inside the polygon goes.
    bool Destroy = false;
};

/// Spreads cuts over frames, one to each.
namespace SliceQueue {

/// Only queues the cut; it is made once NewSlice has the queue running.
void AddToList(SliceEvent event);
void NewSlice(SliceEvent event);

} // namespace SliceQueue

} // namespace Halvik::Vexlings

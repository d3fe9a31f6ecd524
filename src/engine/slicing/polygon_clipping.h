#pragma once

#include "engine/physics/polygon_2d.h"

namespace Halvik::Engine {

/// The connected pieces of the subject that lie outside the cutter.
std::vector<Polygon2D> Subtract(const Polygon2D& subject, const Polygon2D& cutter);
/// The connected pieces of the subject that lie inside the cutter.
std::vector<Polygon2D> Intersect(const Polygon2D& subject, const Polygon2D& cutter);

} // namespace Halvik::Engine

#pragma once

#include "engine/math/rect.h"

namespace Halvik::Engine {

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignments.
namespace Anchor {

inline constexpr Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vector2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

} // namespace Anchor

/// The lower left corner of something of that size, aligned within the area.
constexpr Vector2 AlignedCorner(Vector2 size, const Rect& area, Vector2 alignment) {
    return area.Min() + Scaled(area.Size() - size, alignment);
}

} // namespace Halvik::Engine

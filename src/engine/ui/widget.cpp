#include "engine/ui/widget.h"

namespace Halvik::Engine {

bool Widget::Contains(Vector2 point, float margin) const {
    const Vector3 scale = Object().Scale();
    if (scale.x == 0 || scale.y == 0)
        return false;

    // Solved in the plane, so that the scale along z does not matter.
    const auto& [right, up, forward, origin] = Object().WorldMatrix().Columns;
    const Vector2 offset = point - origin.XY();
    const Vector2 local = Vector2{Cross(offset, up.XY()), Cross(right.XY(), offset)} / Cross(right.XY(), up.XY());
    const Rect area = Area();
    return Rect::FromCenter(area.Center(), area.Size() + Vector2::One * (2 * margin)).Contains(local);
}

} // namespace Halvik::Engine

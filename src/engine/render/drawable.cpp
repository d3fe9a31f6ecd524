/*
 * Enters drawables in a roster when they are built, and finds the upright box around a transformed
 * rectangle.
 */
#include "engine/render/drawable.h"

#include "engine/scene/roster.h"

namespace Halvik::Engine {

Drawable::Drawable(int order, DrawSpace space) : _order(order), _space(space) {
    Roster<Drawable>::Join(*this);
}

Rect Drawable::DrawnBounds(Rect local) const {
    const Matrix& world = Object().WorldMatrix();
    const Vector3 across = world.Columns[0] * local.width;
    const Vector3 up = world.Columns[1] * local.height;
    // A unit square turned by 45 degrees spans 0.71 + 0.71 = 1.41 each way.
    return Rect::FromCenter(world.MapPoint(local.Center()).XY() + Object().DrawOffset(),
                            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

} // namespace Halvik::Engine

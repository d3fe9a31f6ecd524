#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Halvik::Engine {

class Painter;

enum class DrawSpace {
    /// Seen through the camera, if its culling mask has the object's layer.
    World,
    /// Over the whole world, on the game's screen: 1080 high, y up.
    Screen,
};

/// A component that is seen while it is running. Within a space a higher order is in front, then a lower z, then the
/// one created later. Drawing is for the eye only: it may happen any number of times in a frame, or never.
class Drawable : public Component {
public:
    DrawSpace Space() const { return _space; }
    int Order() const { return _order; }

    /// The painter's transform starts as the identity.
    virtual void Draw(Painter& painter) const = 0;
    /// A rectangle of its space that holds all it draws, to skip it when out of view. None: it is always drawn.
    virtual std::optional<Rect> Bounds() const { return std::nullopt; }

protected:
    explicit Drawable(int order = 0, DrawSpace space = DrawSpace::World);

    /// The upright rectangle around a rectangle of the object's own space, where the eye sees it.
    Rect DrawnBounds(Rect local) const;

private:
    int _order;
    DrawSpace _space;
};

} // namespace Halvik::Engine

#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace Halvik::Engine {

class Painter;

/// What an object hands down to the pictures and labels on and below it. It is for the eye only: positions, scales and
/// touch areas stay as they are.
struct Look {
    Color Tint{};
    /// Applied to world positions.
    Matrix Distortion{};
};

/// Something that a canvas draws or lets the pointer hit. It covers the area of its object.
class Widget : public Component {
public:
    /// In the object's own space.
    Rect Area() const { return RectTransform::AreaOf(Object()); }
    /// In the world, which on a screen canvas is the screen.
    Vector2 Center() const { return Object().ToWorld(Area().Center()).XY(); }
    /// Whether a world point lies in the area, widened on every side by a margin in the object's own units.
    bool Contains(Vector2 point, float margin = 0) const;

    /// Whether a press at that screen point stops here rather than reaching what lies beneath.
    virtual bool Catches(Vector2 /*point*/) const { return false; }
    virtual void Restyle(Look& /*look*/) const {}
    /// In the object's own space.
    virtual void Draw(Painter& /*painter*/, Color /*tint*/) const {}
};

} // namespace Halvik::Engine

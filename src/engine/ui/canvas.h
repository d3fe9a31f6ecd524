#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/widget.h"

namespace Halvik::Engine {

/// Draws the widgets on and below its object in hierarchy order, later ones in front; a canvas further down takes care
/// of its own. A screen canvas covers the screen and keeps its object at the origin, so that an element's world
/// position is its point on the screen. A world canvas is measured in its object's units, and takes no presses.
class Canvas : public Drawable {
public:
    explicit Canvas(int order = 0, DrawSpace space = DrawSpace::Screen);

    bool IsOnScreen() const { return Space() == DrawSpace::Screen; }

    /// The frontmost widget of all screen canvases that catches a press at that point, or empty.
    static Ref<Widget> TopmostAt(Vector2 point);

    void Inject(Container& services) override;
    void OnLateUpdate() override;
    void Draw(Painter& painter) const override;

private:
    void StayAtOrigin();
};

} // namespace Halvik::Engine

#pragma once

#include "engine/render/drawable.h"
#include "engine/slicing/polygon_mesh.h"

namespace Halvik::Engine {

/// A smooth closed shape through some points, filled with a repeating picture and edged with another where it faces
/// up. It draws nothing beyond its outline, which it gives to the polygon collider on its object.
class SplineShape final : public Drawable {
public:
    struct Setup {
        /// At least three, in the object's space, going round either way.
        std::vector<Vector2> Points{};
        Sprite Fill{};
        /// A strip that repeats sideways and hangs from the outline.
        Sprite Edge{};
        int Order = 0;
    };

    explicit SplineShape(Setup setup);

    const Polygon2D& Outline() const { return _outline; }

    void OnCreate() override;
    void Draw(Painter& painter) const override;
    std::optional<Rect> Bounds() const override { return DrawnBounds(_outline.Bounds()); }

private:
    void BuildFill();
    void BuildEdge();

    Setup _setup;
    Polygon2D _outline;
    PolygonMesh _fill;
    PolygonMesh _edge;
};

} // namespace Halvik::Engine

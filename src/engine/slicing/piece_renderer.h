#pragma once

#include "engine/render/drawable.h"
#include "engine/slicing/polygon_mesh.h"

namespace Halvik::Engine {

/// Shows the part of a picture that lies within a polygon, with a rim along its edges.
class PieceRenderer final : public Drawable {
public:
    struct Setup {
        Sprite Picture{};
        /// Where the whole picture lies in the object's space.
        Rect PictureArea{};
        int Order = 0;
        Color RimColor = Color::Black;
    };

    explicit PieceRenderer(Setup setup) : Drawable(setup.Order), _setup(std::move(setup)) {}

    const Setup& GetSetup() const { return _setup; }
    void SetPolygon(const Polygon2D& polygon, float rimWidth);

    void Draw(Painter& painter) const override;
    std::optional<Rect> Bounds() const override { return DrawnBounds(_bounds); }

private:
    Setup _setup;
    PolygonMesh _face;
    PolygonMesh _rim;
    Rect _bounds;
};

} // namespace Halvik::Engine

#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/render/drawable.h"

namespace Halvik::Engine {

/// Fills the whole view, wherever the camera is, with colours that run from 0 at its bottom to 1 at its top: a sky.
class GradientRenderer : public Drawable {
public:
    GradientRenderer(Curve<Color> colors, int order) : Drawable(order), _colors(std::move(colors)) {}

    void Draw(Painter& painter) const override;

private:
    Curve<Color> _colors;
};

} // namespace Halvik::Engine

/*
 * Paints the view as stacked bands between neighbouring colour keys, in a unit square stretched
 * over it.
 */
#include "engine/render/gradient_renderer.h"

#include "engine/render/painter.h"

namespace Halvik::Engine {

void GradientRenderer::Draw(Painter& painter) const {
    if (_colors.empty())
        return;
    const Rect& view = painter.View();
    painter.SetTransform(Matrix::From({.Position = view.Min(), .Scale = {view.Size(), 1}}));

    // With a first key at 0.2, the band from 0 to 0.2 gets that key's colour throughout.
    CurveKey<Color> below{0, _colors.front().Value};
    for (const CurveKey<Color>& key : _colors) {
        painter.FillGradient({0, below.At, 1, key.At - below.At}, below.Value, key.Value);
        below = key;
    }
    painter.FillRect({0, below.At, 1, 1 - below.At}, below.Value);
}

} // namespace Halvik::Engine

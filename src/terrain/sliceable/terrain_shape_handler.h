#pragma once

#include "terrain/sliceable/spline_shape_baker.h"

#include <queue>

namespace Halvik::Vexlings {

/// Bakes a level's spline shapes one after another. Each baker's parent stays hidden until its turn comes, so that no
/// shape gets into another's picture.
class TerrainShapeHandler final : public Component {
public:
    explicit TerrainShapeHandler(std::vector<Ref<SplineShapeBaker>> shapeConverters)
        : _shapeConverters(std::move(shapeConverters)) {}

    void SetCamera(Ref<Camera> renderCamera) { _renderCamera = std::move(renderCamera); }
    /// Bakes them all, switches the camera off and calls back.
    void ConvertTerrains(Callback callback);
    /// Bakes the next one.
    void ConvertObject();

private:
    std::vector<Ref<SplineShapeBaker>> _shapeConverters;
    /// Those still to be baked.
    std::queue<Ref<SplineShapeBaker>> _q;
    Ref<Camera> _renderCamera;
    Callback _callback;
};

} // namespace Halvik::Vexlings

#pragma once

#include "terrain/sliceable/spline_shape_baker.h"

namespace Halvik::Vexlings {

/// Shows the next shape whenever a baker reports that it is complete; the last one stays as it is. Levels use
/// TerrainShapeHandler instead.
class SplineShapesController final : public Component {
public:
    explicit SplineShapesController(std::vector<Ref<SplineShapeBaker>> splineShapeBakers)
        : _splineShapeBakers(std::move(splineShapeBakers)) {}

    void OnCreate() override;
    void OnSpriteConvertedListener();

private:
    std::vector<Ref<SplineShapeBaker>> _splineShapeBakers;
    std::size_t _index = 0;
};

} // namespace Halvik::Vexlings

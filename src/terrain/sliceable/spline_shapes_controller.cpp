/*
 * Counts the completion reports and uses the count as the index of the baker whose parent is shown
 * next.
 */
#include "terrain/sliceable/spline_shapes_controller.h"

#include "engine/log/log.h"

namespace Halvik::Vexlings {

void SplineShapesController::OnCreate() {
    for (const auto& baker : _splineShapeBakers) {
        Log::Info("Assigned");
        baker->OnComplete.Subscribe(*this, [this] { OnSpriteConvertedListener(); });
    }
}

void SplineShapesController::OnSpriteConvertedListener() {
    Log::Info("on");
    // With three bakers, the first report shows index 1. The second gives 2, and 2 + 1 is not
    // below 3, so nothing is shown.
    if (++_index + 1 < _splineShapeBakers.size())
        Ref<SceneObject>(_splineShapeBakers[_index]->Object().Parent())->SetActive(true);
}

} // namespace Halvik::Vexlings

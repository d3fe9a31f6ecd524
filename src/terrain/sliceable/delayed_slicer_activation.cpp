/*
 * Makes a dynamic body kinematic at creation and remembers having done so. The release restores
 * only that case, so a body of another type keeps its type throughout.
 */
#include "terrain/sliceable/delayed_slicer_activation.h"

#include "engine/slicing/sliceable.h"

namespace Halvik::Vexlings {

void DelayedSlicerActivation::OnCreate() {
    _r = GetComponent<Rigidbody2D>();
    _wasDynamic = _r->Type() == BodyType::Dynamic;
    if (_wasDynamic)
        _r->SetType(BodyType::Kinematic);
}

void DelayedSlicerActivation::StartConversion() {
    AtEndOfFrame([this] {
        if (_wasDynamic)
            _r->SetType(BodyType::Dynamic);
        GetComponent<Sliceable>()->SetEnabled(true);
        Destroy();
    });
}

} // namespace Halvik::Vexlings

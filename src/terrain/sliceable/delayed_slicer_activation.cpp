#include "terrain/sliceable/delayed_slicer_activation.h"

#include "engine/slicing/sliceable.h"

namespace Halvik::Vexlings {

void DelayedSlicerActivation::OnCreate() {
    _body = GetComponent<Rigidbody2D>();
    _wasDynamic = _body->Type() == BodyType::Dynamic;
    if (_wasDynamic)
        _body->SetType(BodyType::Kinematic);
}

void DelayedSlicerActivation::StartConversion() {
    AtEndOfFrame([this] {
        if (_wasDynamic)
            _body->SetType(BodyType::Dynamic);
        GetComponent<Sliceable>()->SetEnabled(true);
        Destroy();
    });
}

} // namespace Halvik::Vexlings

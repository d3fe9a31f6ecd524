#pragma once

#include "engine/physics/rigidbody_2d.h"

namespace Halvik::Vexlings {

/// Holds a body still until it is told to let go. Then it enables the sliceable on its object and removes itself.
class DelayedSlicerActivation final : public Component {
public:
    void OnCreate() override;
    /// Takes effect at the end of the frame.
    void StartConversion();

private:
    Ref<Rigidbody2D> _r;
    bool _wasDynamic = false;
};

} // namespace Halvik::Vexlings

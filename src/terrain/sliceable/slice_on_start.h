#pragma once

#include "engine/physics/rigidbody_2d.h"

namespace Halvik::Vexlings {

/// Cuts the shape of its own collider out of the terrain, a while after it appears.
class SliceOnStart final : public Component {
public:
    /// With both flags set, its body is held still until it has made room for itself.
    explicit SliceOnStart(Seconds delay, bool useRigidbody = false, bool dynamicAfterSlice = false)
        : _delay(delay), _holdsBody(useRigidbody && dynamicAfterSlice) {}

    void OnCreate() override;
    void OnFirstFrame() override;
    void DoSlice();

private:
    Seconds _delay;
    bool _holdsBody;
};

} // namespace Halvik::Vexlings

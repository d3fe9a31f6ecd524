#pragma once

#include "engine/physics/rigidbody_2d.h"

namespace Halvik::Vexlings {

/// Waits for the bodies on and below its object to come to rest.
class RigidbodyStateWatcher : public Component {
public:
    /// Looks once a second, and calls back at the first look that finds them all at rest, or else at the thirteenth.
    /// Bodies that appear after the first look do not count.
    void CheckForAwakeRigidBodies(Callback callback);

private:
    bool AllAtRest() const;

    std::vector<Ref<Rigidbody2D>> _rigidbodies;
    ScopedSubscription _interval;
};

} // namespace Halvik::Vexlings

#pragma once

#include "engine/platform/rigidbody_3d.h"

namespace Halvik::Vexlings {

/// The loose limbs of a defeated character, which can be thrown towards the viewer.
class DeathRagdoll final : public Component {
public:
    void OnCreate() override;
    void AddForceToRB(Vector3 dir);

private:
    Ref<Rigidbody3D> _mainRigidbody;
    /// The main one included.
    std::vector<Ref<Rigidbody3D>> _otherRidigbodies;
};

} // namespace Halvik::Vexlings

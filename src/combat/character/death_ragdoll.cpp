/*
 * Throws a ragdoll by pushing its main body with the given impulse, then all its bodies with a
 * stronger one.
 */
#include "combat/character/death_ragdoll.h"

#include "engine/random/random.h"

namespace Halvik::Vexlings {
namespace {

constexpr float LimbImpulse = 30;
constexpr float SteepestZ = -1;
constexpr float ShallowestZ = -0.5f;

} // namespace

void DeathRagdoll::OnCreate() {
    _mainRigidbody = GetComponent<Rigidbody3D>();
    _otherRidigbodies = Object().GetComponentsInChildren<Rigidbody3D>();
}

void DeathRagdoll::AddForceToRB(Vector3 dir) {
    _mainRigidbody->AddImpulse(dir);
    // Drawn once, so that all bodies get the same push: x and y are 30 times the direction's, and
    // z lies between -30 and -15.
    const Vector3 impulse = LimbImpulse * Vector3(dir.XY(), Random().Range(SteepestZ, ShallowestZ));
    for (const auto& body : _otherRidigbodies)
        body->AddImpulse(impulse);
}

} // namespace Halvik::Vexlings

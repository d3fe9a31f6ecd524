#include "framework/effects/constant_rotation.h"

namespace Halvik {

void ConstantRotation::OnUpdate() {
    const auto turn = [](float speed, Vector3 axis) { return Quaternion::AngleAxis(speed * Time::Delta(), axis); };
    const Quaternion turned = Object().LocalRotation() * turn(_rightRotation, Vector3::Right) *
                              turn(_forwardRotation, Vector3::Forward) * turn(_upRotation, Vector3::Up);
    // Interpolating normalises, without which rounding would slowly swell or shrink the object.
    Object().SetLocalRotation(Quaternion::Lerp(turned, turned, 1));
}

} // namespace Halvik

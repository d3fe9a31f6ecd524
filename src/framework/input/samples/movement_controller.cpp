/*
 * Each physics step reads the joystick, turns the body part of the way towards its direction and
 * moves the controller.
 */
#include "framework/input/samples/movement_controller.h"

namespace Halvik::InputSystem::Samples {

void MovementController::OnFirstFrame() {
    _controller = GetComponent<CharacterController>();
}

void MovementController::OnPhysicsStep() {
    const Vector2 offset = _setup.VirtualJoystick->Offset();
    // The stick's y becomes the world's z, so pushing up walks along positive z.
    const Quaternion facing = Quaternion::LookRotation({offset.x, 0, offset.y});
    SceneObject& body = *_setup.Body;
    body.SetRotation(Quaternion::Lerp(body.Rotation(), facing, _setup.RotateSpeed * Time::FixedStep()));
    _controller->Move(Vector3(offset.x, GRAVITY, offset.y) * Time::FixedStep() * _setup.MoveSpeed);
}

} // namespace Halvik::InputSystem::Samples

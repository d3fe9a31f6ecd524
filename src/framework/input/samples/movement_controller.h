#pragma once

#include "engine/platform/character_controller.h"
#include "framework/input/virtual_joystick.h"

namespace Halvik::InputSystem::Samples {

/// Shows the virtual joystick at work: it walks the character controller on its own object over the ground plane.
class MovementController : public Component {
public:
    /// Scaled by the move speed like the rest of the motion.
    static constexpr float GRAVITY = -9.8f;

    struct Setup {
        /// Turned to face the way it walks.
        Ref<SceneObject> Body;
        float RotateSpeed = 0;
        float MoveSpeed = 0;
        Ref<Halvik::InputSystem::VirtualJoystick> VirtualJoystick;
    };

    explicit MovementController(Setup setup) : _setup(std::move(setup)) {}

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    Setup _setup;
    Ref<CharacterController> _controller;
};

} // namespace Halvik::InputSystem::Samples

#pragma once

#include "engine/reactive/message_broker.h"
#include "engine/ui/touch_joystick.h"

namespace Halvik::Vexlings {

class PlayerAnimations;
class PlayerMovement;
class SpellInvoker;
class Teleporter;
class Trajectory;

/// Turns the on-screen stick into a human's two actions: walking while no card is selected, and aiming while one is.
/// Lifting the finger outside the dead zone casts.
class JoystickControl : public Component {
public:
    static constexpr float DeadZone = 0.25f;

    JoystickControl(Ref<Trajectory> trajectory, Ref<SceneObject> barrel)
        : _trajectory(std::move(trajectory)), _barrel(std::move(barrel)) {}

    /// While set, aims neither start, move nor end.
    bool BlockShooting = false;

    void Inject(Container& services) override;
    void OnFirstFrame() override;
    /// Notices the release, which by now the stick has reported.
    void OnLateUpdate() override;

    /// Connects the stick to this character, or disconnects it.
    void JoystickCallback(bool enabled);
    void OnAimChanged(Vector2 newDir);
    void WeaponAim(Vector2 newDir);
    void OnTouchStart(Vector2 dir);
    void OnTouchMoved(Vector2 dir);
    void OnTouchEnd();

private:
    void AimAlong(Vector2 dir, bool aiming);

    Ref<Trajectory> _trajectory;
    Ref<SceneObject> _barrel;
    Ref<MessageBroker> _messageBroker;
    Ref<TouchJoystick> _joystick;
    Ref<PlayerAnimations> _animations;
    Ref<PlayerMovement> _movement;
    Ref<Teleporter> _teleporter;
    Ref<SpellInvoker> _invoker;
    ScopedSubscription _stickMoves;
    /// The launch speed at full stick.
    float _force = 0;
    /// The smoothed stick vector, which carries over from one aim to the next.
    Vector2 _dir;
    /// True while no aim is running, so that the next stick event would be the first of one.
    bool _firstFrame = true;
};

} // namespace Halvik::Vexlings

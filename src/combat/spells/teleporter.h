#pragma once

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace Halvik::Vexlings {

class PlayerAnimations;

/// Takes its character through a portal: it stands frozen, is moved, and is released a moment later.
class Teleporter : public Component {
public:
    Teleporter(Template<ParticleSystem> teleportStartEffect, Template<ParticleSystem> teleportEndEffect,
               Seconds teleportTime = 1.5s)
        : _teleportStartEffect(std::move(teleportStartEffect)), _teleportEndEffect(std::move(teleportEndEffect)),
          _teleportTime(teleportTime) {}

    void OnFirstFrame() override;

    bool Teleporting() const { return _teleporting; }
    /// Runs at the release, while Teleporting is still true.
    const Callback& RopeActionFinished() const { return _teleportFinished; }
    void SetRopeActionFinished(Callback callback) { _teleportFinished = std::move(callback); }

    /// The callback runs at once, before the wait.
    void Teleport(Vector3 teleportPosition, const Callback& callback);

private:
    void Arrive(Vector2 target);
    void Release();

    Template<ParticleSystem> _teleportStartEffect;
    Template<ParticleSystem> _teleportEndEffect;
    Seconds _teleportTime;
    Ref<Rigidbody2D> _playerBody;
    Ref<PlayerAnimations> _animation;
    Callback _teleportFinished;
    bool _teleporting = false;
};

} // namespace Halvik::Vexlings

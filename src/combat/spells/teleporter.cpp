#include "combat/spells/teleporter.h"

#include "combat/character/character_base.h"
#include "combat/character/player_animations.h"

namespace Halvik::Vexlings {
namespace {

constexpr Seconds ReleaseDelay = 0.3s;

void PlayOnce(const Template<ParticleSystem>& effect, Vector3 position) {
    ParticleSystem& playing = effect.Instantiate({.Position = position});
    playing.Object().DestroyAfter(playing.Duration());
}

} // namespace

void Teleporter::OnFirstFrame() {
    _playerBody = GetComponent<Rigidbody2D>();
    _animation = GetComponent<PlayerAnimations>();
}

void Teleporter::Teleport(Vector3 teleportPosition, const Callback& callback) {
    PlayOnce(_teleportStartEffect, Position() + ToCharacterMiddle);
    _playerBody->SetType(BodyType::Static);
    _animation->UsePortal(true);
    _teleporting = true;
    After(_teleportTime, [this, teleportPosition] { Arrive(teleportPosition.XY()); });
    callback();
}

void Teleporter::Arrive(Vector2 target) {
    PlayOnce(_teleportEndEffect, target);
    _playerBody->SetPosition(target);
    _animation->UsePortal(false);
    After(ReleaseDelay, [this] { Release(); });
}

void Teleporter::Release() {
    _playerBody->SetType(BodyType::Dynamic);
    // A copy: the callback may replace itself.
    if (const Callback finished = _teleportFinished)
        finished();
    _teleporting = false;
}

} // namespace Halvik::Vexlings

/*
 * Moves a character through a portal in three timed steps. Teleport freezes the body and starts
 * the wait, Arrive sets the new position, and Release frees the body and reports the end. Each
 * step schedules the next, and the teleporting flag stays up from the first to the last.
 */
#include "combat/spells/teleporter.h"

#include "combat/character/character_base.h"
#include "combat/character/player_animations.h"
#include "framework/effects/play_effect.h"

namespace Halvik::Vexlings {
namespace {

// Counted from the arrival: with the default wait of 1.5 s, the body is free after 1.8 s.
constexpr Seconds ReleaseDelay = 0.3s;

} // namespace

void Teleporter::OnFirstFrame() {
    _playerBody = GetComponent<Rigidbody2D>();
    _animation = GetComponent<PlayerAnimations>();
}

void Teleporter::Teleport(Vector3 teleportPosition, const Callback& callback) {
    PlayEffect(_teleportStartEffect, Position() + ToCharacterMiddle, /*lifetime=*/std::nullopt);
    _playerBody->SetType(BodyType::Static);
    _animation->UsePortal(true);
    _teleporting = true;
    After(_teleportTime, [this, teleportPosition] { Arrive(teleportPosition.XY()); });
    callback();
}

void Teleporter::Arrive(Vector2 target) {
    PlayEffect(_teleportEndEffect, target, /*lifetime=*/std::nullopt);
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

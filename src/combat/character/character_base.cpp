/*
 * Holds the reactions to blasts, deadly zones and death that characters share, on components
 * gathered in OnCreate. The rules of ChangeHP, and clearing the per-frame flags, are left to the
 * derived class.
 */
#include "combat/character/character_base.h"

#include "combat/character/ground_check.h"
#include "combat/character/player_animations.h"
#include "contracts/game.h"
#include "engine/physics/collider_2d.h"
#include "ui/hud/hp_bar.h"

namespace Halvik::Vexlings {

void CharacterBase::OnCreate() {
    _rb2D = GetComponent<Rigidbody2D>();
    _groundCheck = GetComponent<GroundCheck>();
    _animations = GetComponent<PlayerAnimations>();
    _hpBar = GetComponentInChildren<HPBar>(Search::IncludeInactive);
}

void CharacterBase::OnTriggerEnter(Collider2D& other) {
    if (other.HasTag(Game::DeathTag))
        ChangeHP(0, true);
}

bool CharacterBase::IsGrounded() const {
    return _groundCheck->IsGrounded();
}

void CharacterBase::GetExploded(Vector2 point, float force, bool /*damaged*/) {
    if (_forceAddedThisFrame)
        return;
    // An impulse moves only a dynamic body, so the type is set before the push.
    _rb2D->SetType(BodyType::Dynamic);
    if (_damageCallback)
        _damageCallback();
    _forceAddedThisFrame = true;

    Vector2 direction = (Position().XY() + ToCharacterMiddle - point).Normalized();
    // On the ground a downward push is turned sideways and keeps its full strength: (0.6, -0.8)
    // becomes (1, 0).
    if (direction.y < 0 && IsGrounded())
        direction = Vector2{direction.x, 0}.Normalized();
    _rb2D->AddImpulse(direction * force);
    _animations->GetExploded(direction.x < 0);
}

void CharacterBase::ShowHealth(float maxHP) {
    // The check avoids dividing by a maximum of 0. Only the bar's share is clamped, while the
    // second value is the health as it stands.
    _hpBar->HpChanged(maxHP == 0 ? 0 : Clamp01(_currentHP / maxHP), _currentHP);
}

void CharacterBase::Vanish() {
    _deathEffect.Instantiate({.Position = Position() + ToCharacterMiddle});
    Object().SetActive(false);
}

void CharacterBase::ReportDeath() {
    if (_deathCallback)
        _deathCallback(Object());
}

} // namespace Halvik::Vexlings

#pragma once

#include "contracts/i_explodable.h"
#include "contracts/i_has_hp.h"
#include "contracts/i_takes_fall_damage.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reactive/message_broker.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace Halvik::Vexlings {

class GroundCheck;
class HPBar;
class PlayerAnimations;

/// From a character's position, which is its feet, to its middle.
inline constexpr Vector2 ToCharacterMiddle{0, 1};

/// What the human's and the computer's characters have in common: health that shows on a bar, one knock-back per
/// frame, and vanishing in a puff. Each has its own rules for what changes its health.
class CharacterBase : public Component, public IHasHP, public IExplodable, public ITakesFallDamage {
public:
    void Inject(Container& services) override { _messageBroker = services.Get<MessageBroker>(); }
    void OnCreate() override;
    /// A zone tagged as deadly sets the health to 0.
    void OnTriggerEnter(Collider2D& other) override;

    float GetCurrentHP() const override { return _currentHP; }
    void OnDeath(DeathCallback callback) override { _deathCallback = std::move(callback); }
    void OnDamageTaken(Callback callback) override { _damageCallback = std::move(callback); }
    void GetExploded(Vector2 point, float force, bool damaged) override;
    bool TakesFallDamage() const override { return _takesFallDamage; }
    void CurrentlyFalling(bool falling) override { _takesFallDamage = falling; }

    bool IsGrounded() const;

protected:
    /// Below this height a character has fallen out of the world.
    static constexpr float LowestHeight = -50;

    explicit CharacterBase(Template<ParticleSystem> deathEffect) : _deathEffect(std::move(deathEffect)) {}

    void ShowHealth(float maxHP);
    void Vanish();
    void ReportDeath();

    Ref<MessageBroker> _messageBroker;
    Ref<Rigidbody2D> _rb2D;
    Ref<GroundCheck> _groundCheck;
    Ref<PlayerAnimations> _animations;
    Ref<HPBar> _hpBar;
    float _currentHP = 0;
    bool _damagedThisFrame = false;
    bool _forceAddedThisFrame = false;

private:
    Template<ParticleSystem> _deathEffect;
    DeathCallback _deathCallback;
    Callback _damageCallback;
    bool _takesFallDamage = false;
};

} // namespace Halvik::Vexlings

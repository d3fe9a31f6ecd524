#pragma once

#include "ai/ai_state.h"
#include "combat/character/character_base.h"
#include "match/data/character_data.h"
#include "match/flow/player_profile.h"

namespace Halvik::Native {
class HapticManager;
}

namespace Halvik::Vexlings {

class AStarMover;
class EnemyAimControl;
class SpellSelector;
class Teleporter;

enum class EnemyType { Melee, Range };

/// Only an attacker opens fire when it comes within range.
enum class BotBehaviour { Attack, Pickup, Escape };

/// A computer character: its health, its choice of target, and the state machine that plays its turns. Only the first
/// change of health in a frame counts, a heal as much as a hit.
class AutoCharacter : public CharacterBase {
public:
    struct Setup {
        std::shared_ptr<const Vexlings::CharacterData> CharacterData;
        Template<ParticleSystem> DeathEffect;
        EnemyType Type = EnemyType::Range;
        BotBehaviour Behaviour = BotBehaviour::Attack;
        LayerMask WhatIsGround;
        Seconds DeploymentTime{};
        /// Logs every change of state.
        bool Debug = false;
    };

    explicit AutoCharacter(Setup setup) : CharacterBase(setup.DeathEffect), _setup(std::move(setup)) {}

    void Inject(Container& services) override;
    void OnFirstFrame() override;
    void OnLateUpdate() override { _damagedThisFrame = _forceAddedThisFrame = false; }
    void OnTriggerEnter(Collider2D& other) override;

    void ChangeHP(float amount, bool setAmount) override;

    void StartTurn(PlayerProfiles targets);
    /// Idles, and drops whatever the turn's states had set going.
    void EndTurn();
    /// Asks the match to end the turn.
    void SkipTurn();
    /// The owner of delays that outlast a state but not the turn.
    const Owner& Turn() const { return *_turn; }

    /// May be called from within a change; the inner one runs to its end first.
    void ChangeState(std::shared_ptr<AiState> newState);
    template <class State, class... Args>
    void EnterState(Args&&... args) {
        ChangeState(std::make_shared<State>(*this, std::forward<Args>(args)...));
    }
    /// Null once defeated.
    const AiState* CurrentState() const { return _currentState.get(); }

    Ref<SceneObject> Target() const { return _target; }
    void SetTarget(Ref<SceneObject> target) { _target = std::move(target); }
    /// Any other living character at random. When there is none, the target stays.
    void GetNewTarget();
    bool InMeleeRange() const;
    void TurnToFace();
    void FireIfAffordable();

    // For the states.

    const Vexlings::CharacterData& CharacterData() const { return *_setup.CharacterData; }
    EnemyType Type() const { return _setup.Type; }
    BotBehaviour Behaviour() const { return _setup.Behaviour; }
    LayerMask WhatIsGround() const { return _setup.WhatIsGround; }
    EnemyAimControl& Aim() const { return *_aim; }
    AStarMover& Mover() const { return *_mover; }
    Rigidbody2D& Rb2D() const { return *_rb2D; }
    PlayerAnimations& Animations() const { return *_animations; }
    Vexlings::GroundCheck& GroundCheck() const { return *_groundCheck; }
    Vexlings::SpellSelector& SpellSelector() const { return *_spellSelector; }
    Vexlings::Teleporter& Teleporter() const { return *_teleporter; }
    Engine::MessageBroker& MessageBroker() const { return *_messageBroker; }
    Native::HapticManager& Haptics() const { return *_haptics; }
    /// The health of its first target.
    Ref<IHasHP> TargetHp() const { return _targetHP; }

private:
    void Tick();
    void AbandonTurn();
    void ClearState();

    Setup _setup;
    Ref<Native::HapticManager> _haptics;
    Ref<EnemyAimControl> _aim;
    Ref<AStarMover> _mover;
    Ref<Vexlings::SpellSelector> _spellSelector;
    Ref<Vexlings::Teleporter> _teleporter;
    Ref<SceneObject> _target;
    Ref<IHasHP> _targetHP;
    PlayerProfiles _profiles;
    std::shared_ptr<AiState> _currentState;
    std::optional<Owner> _turn{std::in_place};
    bool _facingLeft = true;
    bool _defeated = false;
};

} // namespace Halvik::Vexlings

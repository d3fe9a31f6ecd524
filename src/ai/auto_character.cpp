/*
 * Plays a computer character's turns through one current state at a time. StartTurn picks a target
 * and enters a standby state that carries the pathfinding state; from then on Tick executes the
 * current state every frame, and states replace one another through ChangeState. Health changes
 * all pass through ChangeHP, which also handles defeat. Ending a turn and being defeated both go
 * through AbandonTurn, which drops the turn's delays and its pending aim.
 */
#include "ai/auto_character.h"

#include "ai/a_star_mover.h"
#include "ai/enemy_aim_control.h"
#include "ai/pathfinding_state.h"
#include "ai/standby_state.h"
#include "combat/spells/spell_selector.h"
#include "combat/spells/teleporter.h"
#include "contracts/game.h"
#include "contracts/messages.h"
#include "engine/log/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/scene_manager.h"
#include "foundation/enumerable_extensions.h"
#include "framework/native/haptic_manager.h"
#include "ui/hud/hp_bar.h"

#include <ranges>
#include <utility>

namespace Halvik::Vexlings {
namespace {

constexpr float GreatestHeight = 90;
constexpr float LeastHealth = 1;

} // namespace

void AutoCharacter::Inject(Container& services) {
    CharacterBase::Inject(services);
    _haptics = services.Get<Native::HapticManager>();
}

void AutoCharacter::OnFirstFrame() {
    _aim = GetComponent<EnemyAimControl>();
    _mover = GetComponent<AStarMover>();
    _spellSelector = GetComponent<Vexlings::SpellSelector>();
    _teleporter = GetComponent<Vexlings::Teleporter>();
    _target = FindObjectWithTag(Game::PlayerTag);
    _targetHP = _target ? _target->GetComponent<IHasHP>() : nullptr;
    _mover->SetTarget(_target);

    ChangeHP(_setup.CharacterData->Hp, true);
    _hpBar->ShowBar(false);
    EnterState<StandbyState>(nullptr, StandbyState::UsualWait, false);

    EveryFrame([this] { Tick(); });
    _messageBroker->Subscribe<OnRoomStart>(*this, [this] { _hpBar->ShowBar(true); });
    // Tick clears the state once the room has failed, so a revival has to enter one again.
    _messageBroker->Subscribe<OnPlayerRevived>(
        *this, [this] { After(StandbyState::UsualWait, [this] { EnterState<PathfindingState>(false); }); });
}

void AutoCharacter::Tick() {
    if (Game::RoomState() == RoomState::Failed) {
        ClearState();
        return;
    }
    // The copy keeps the state alive while it replaces itself.
    if (const auto state = _currentState)
        state->Execute();
    // Leaving the level's height limits is fatal. If health has already changed in this frame the
    // call is ignored, and the next Tick tries again.
    if (Position().y < LowestHeight || Position().y > GreatestHeight)
        ChangeHP(0, true);
}

void AutoCharacter::OnTriggerEnter(Collider2D& other) {
    CharacterBase::OnTriggerEnter(other);
    if (const auto state = _currentState)
        state->TriggerEnter(other.Object());
}

void AutoCharacter::ChangeHP(float amount, bool setAmount) {
    // The exchange claims this frame's only change, and OnLateUpdate frees it again. Setting the
    // starting health in OnFirstFrame claims it too.
    if (_defeated || std::exchange(_damagedThisFrame, true))
        return;
    _currentHP = setAmount ? amount : _currentHP + amount;
    ShowHealth(_setup.CharacterData->Hp);
    // Less than one whole point counts as dead: 20 health and a hit of 19.5 leave 0.5, which
    // becomes 0.
    if (_currentHP >= LeastHealth)
        return;

    _currentHP = 0;
    // Set before ClearState, so that an Exit which tries to enter another state is refused by
    // ChangeState.
    _defeated = true;
    Vanish();
    ClearState();
    AbandonTurn();
    ReportDeath();
}

void AutoCharacter::StartTurn(PlayerProfiles targets) {
    _profiles = std::move(targets);
    // Comes before the states, because the mover requests its path to the target set here.
    GetNewTarget();
    EnterState<StandbyState>(std::make_shared<PathfindingState>(*this, true), StandbyState::UsualWait, false);
}

void AutoCharacter::EndTurn() {
    AbandonTurn();
    EnterState<StandbyState>(nullptr, StandbyState::UsualWait, true);
}

void AutoCharacter::AbandonTurn() {
    // Replacing the Owner destroys the old one along with the delays it holds, and leaves a fresh
    // one for what follows.
    _turn.emplace();
    _aim->CancelAim();
}

void AutoCharacter::SkipTurn() {
    _messageBroker->Publish(TurnSkip{});
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the state being left may hold the only other copy.
void AutoCharacter::ChangeState(std::shared_ptr<AiState> newState) {
    if (_defeated)
        return;
    // The copy keeps the state being left alive while its Exit runs, and it is still the current one there.
    if (const auto leaving = _currentState) {
        if (_setup.Debug)
            Log::Info("Leaving {}", leaving->DebugName());
        leaving->Exit();
    }

    _currentState = newState;
    if (_setup.Debug) {
        // Keeps what follows the last colon, so A::B is logged as B. Without a colon, npos + 1
        // wraps to 0 and the whole name stays.
        const std::string fullName = newState->DebugName();
        Log::Info("Entering {}", fullName.substr(fullName.rfind(':') + 1));
    }
    // Enter may change the state again, as AimingState does when it gives up the turn. The
    // parameter keeps this state alive until Enter returns.
    newState->Enter();
}

void AutoCharacter::ClearState() {
    if (const auto state = _currentState) {
        state->Exit();
        _currentState = nullptr;
    }
}

void AutoCharacter::GetNewTarget() {
    auto candidates = _profiles | std::views::filter([this](const auto& player) {
                          return !player->Defeated() && player->PlayerTransform() != &Object();
                      });
    if (const auto chosen = Utils::IEnumerableExtensions::GetRandomElement(candidates)) {
        _target = chosen->PlayerTransform();
        _mover->SetTarget(_target);
    }
}

bool AutoCharacter::InMeleeRange() const {
    // Needs a target, unlike TurnToFace, which does nothing without one.
    return Distance(Position().XY(), _target->Position().XY()) < _setup.CharacterData->MeleeRange;
}

void AutoCharacter::TurnToFace() {
    if (!_target)
        return;
    const float toTarget = _target->Position().x - Position().x;
    // Facing left at x = 5 with the target at x = 8, toTarget is 3 and the character flips. At
    // equal x it stays as it is.
    if (_facingLeft ? toTarget > 0 : toTarget < 0) {
        _facingLeft = !_facingLeft;
        Object().SetLocalScale(Scaled(Object().LocalScale(), {-1, 1, 1}));
    }
}

void AutoCharacter::FireIfAffordable() {
    if (_spellSelector->HasManaForSpell())
        _aim->FireGun();
    else
        _aim->ShowTrajectory(false);
}

} // namespace Halvik::Vexlings

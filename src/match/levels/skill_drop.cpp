/*
 * Handles a drop's touches from one Offer to the next. A touch by the current player's character
 * leads to PickUp, which shrinks the drop, returns it through the callback and then publishes the
 * level-up. Touches by other characters pull it towards them.
 */
#include "match/levels/skill_drop.h"

#include "contracts/game.h"
#include "contracts/messages.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween.h"
#include "framework/effects/play_effect.h"
#include "match/flow/match_control.h"

namespace Halvik::Vexlings {
namespace {

constexpr Seconds ParticleLifetime = 5s;
constexpr Seconds ShrinkTime = 0.25s;
constexpr float TugForce = 10;

} // namespace

void SkillDrop::Inject(Container& services) {
    _messageBroker = services.Get<MessageBroker>();
    _match = services.Get<MatchControl>();
}

void SkillDrop::Offer(ReturnCallback returnToPool) {
    // Pooled drops are used again, so the mark of the last pick-up has to go.
    _pickedUp = false;
    _returnToPool = std::move(returnToPool);
}

void SkillDrop::OnTriggerEnter(Collider2D& other) {
    const bool isBot = other.HasTag(Game::EnemyTag);
    if (_pickedUp || !(isBot || other.HasTag(Game::PlayerTag)))
        return;

    const Ref<PlayerProfile> current = _match->CurrentPlayer();
    // There may be no current player, and then every character only tugs. The collider must sit on
    // the character's own object to match.
    if (current && current->PlayerTransform() == &other.Object())
        PickUp(isBot);
    else
        GetComponent<Rigidbody2D>()->AddForce((other.Position() - Position()).Normalized().XY() * TugForce);
}

void SkillDrop::PickUp(bool isBot) {
    // Marked before the shrinking starts, so touches during that quarter of a second do not pick
    // it up twice.
    _pickedUp = true;
    PlayEffect(_pickUpParticles, _model->Position(), ParticleLifetime);
    Tweens::Scale(Object(), Vector3::Zero, ShrinkTime).OnComplete(*this, [this, isBot] {
        // Full size is restored before the return, or the next use would start at scale zero.
        Object().SetLocalScale(Vector3::One);
        if (_returnToPool)
            _returnToPool(*this);
        Object().SetActive(false);
        _messageBroker->Publish(OnLevelUp{.IsBot = isBot});
    });
}

} // namespace Halvik::Vexlings

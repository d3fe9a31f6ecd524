/*
 * Follows the pointing fingers of a tutorial level and leaves the rest to a pilot. FollowLesson
 * serves as the pilot's HandsOff, so PlayMatch drives both: at each glance the lesson goes first,
 * and the pilot may play a turn only when it gives false. Apart from that, a listener compares the
 * hint text in every frame and passes new ones to OnHint.
 */
#include "playtest/pupil.h"

#include "contracts/messages.h"
#include "scenes/content/game_content.h"
#include "scenes/overlay/flourishes.h"
#include "ui/hud/skill_button_bar.h"
#include "ui/tutorial/control_steps.h"

#include <utility>

namespace Halvik::Testing {
namespace {

constexpr Seconds PopUpTime = 0.7s;
constexpr Seconds ReadingTime = 1.5s;
constexpr Seconds DragTime = 0.6s;

/// The finger of a step of that kind, if one is showing.
template <class Step>
Ref<FTUEFinger> FingerOf() {
    const auto steps = FindComponents<Step>();
    return steps.empty() ? nullptr : steps.front()->template GetComponentInChildren<FTUEFinger>();
}

// Finds the card by place: the one whose button contains the finger's position. Null when no
// finger shows or it points elsewhere.
Ref<SkillButton> CardPointedAt() {
    const Ref<FTUEFinger> finger = FingerOf<FTUEActivateAbility>();
    for (const auto& card : MatchHarness::Cards()) {
        if (finger && card->GetComponent<Button>()->Contains(finger->Position().XY()))
            return card;
    }
    return nullptr;
}

} // namespace

Pupil::Pupil(MatchHarness& game, std::uint64_t seed) : _game(game), _pilot(game, seed) {
    _pilot.HandsOff = [this] { return FollowLesson(); };
    _listener.EveryFrame([this] { LookForNewHint(); });
    MessageBroker::Default().Subscribe<OnRoundOver>(_listener, [this] { _turnBegan = Time::Now(); });
}

std::string Pupil::Hint() {
    const Ref<SceneObject> hint = FindObject("Hint");
    return hint ? hint->GetComponent<Label>()->Text() : "";
}

void Pupil::LookForNewHint() {
    const std::string hint = Hint();
    // An empty text is remembered too, so a hint that vanishes and comes back counts as new.
    if (std::exchange(_lastHint, hint) == hint || hint.empty() || !OnHint)
        return;
    _listener.After(PopUpTime, [this, hint] { _listener.AtEndOfFrame([this, hint] { OnHint(hint); }); });
}

bool Pupil::FollowLesson() {
    if (Time::Now() < _turnBegan + ReadingTime)
        return true;

    const bool firstTurns = _game.Service<SkillButtonBar>().Tutorial();
    if (const auto card = CardPointedAt()) {
        // After the first turn an attack that is pointed at is the only one on offer, and the pilot aims it better.
        if (!firstTurns && !_game.Content().Book.Find(card->ID())->ClickToCast)
            return false;
        // Noted before the wait, since the card may move or go away while the pupil reads.
        const Vector2 place = card->Position().XY();
        _game.RunFor(ReadingTime);
        _game.Tap(place);
        _game.RunFor(PopUpTime);
        return true;
    }
    if (const auto finger = FingerOf<FTUEMoveJoystick>(); finger && firstTurns) {
        // Turns the finger's stroke into stick units: a stroke of 60 with a travel of 120 holds
        // the stick at 0.5.
        const Vector2 stick = finger->GetComponent<Gesture>()->Stroke() / _game.Service<TouchJoystick>().Travel();
        _game.RunFor(ReadingTime);
        _game.HoldStick(stick);
        _game.RunFor(DragTime);
        _game.ReleaseStick();
        _game.RunFor(PopUpTime);
    }
    // Keeps the pilot away throughout the first turns, even while nothing is being pointed at.
    return firstTurns;
}

} // namespace Halvik::Testing

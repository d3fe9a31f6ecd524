/*
 * Counts round-over messages and checks on every update whether the lesson has had its time,
 * destroying the object if so.
 */
#include "ui/tutorial/lesson_expiry.h"

#include "contracts/messages.h"
#include "match/flow/match_control.h"

#include <algorithm>

namespace Halvik::Vexlings {

void LessonExpiry::Inject(Container& services) {
    _messageBroker = services.Get<MessageBroker>();
    _match = services.Get<MatchControl>();
}

void LessonExpiry::OnCreate() {
    _messageBroker->Subscribe<OnRoundOver>(*this, [this] { ++_turn; });
}

void LessonExpiry::OnUpdate() {
    if (IsOver())
        Object().Destroy();
}

// With _lastTurn 1, this is true once the match settles in turn 1, and at the latest when the
// count reaches 2.
bool LessonExpiry::IsOver() const {
    return _turn > _lastTurn || (_turn == _lastTurn && _match->IsSettling()) ||
           std::ranges::any_of(_match->GetAllPlayers(), &PlayerProfile::Defeated);
}

} // namespace Halvik::Vexlings

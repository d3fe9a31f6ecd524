#include "ui/tutorial/lesson_expiry.h"

#include "contracts/messages.h"
#include "match/flow/match_control.h"
#include "ui/hud/skill_button_bar.h"

#include <algorithm>

namespace Halvik::Vexlings {

void LessonExpiry::Inject(Container& services) {
    _messageBroker = services.Get<MessageBroker>();
    _match = services.Get<MatchControl>();
    _cards = services.Get<SkillButtonBar>();
}

void LessonExpiry::OnCreate() {
    _messageBroker->Subscribe<OnRoundOver>(*this, [this] { ++_turn; });
}

void LessonExpiry::OnUpdate() {
    if (IsOver())
        Object().Destroy();
}

bool LessonExpiry::IsOver() const {
    if (_turn > _lastTurn || std::ranges::any_of(_match->GetAllPlayers(), &PlayerProfile::Defeated))
        return true;
    // No message tells of the end of a turn, but a human's cards leave the bar then.
    return _turn == _lastTurn && !_match->CurrentPlayer()->IsBot() && _cards->CurrentButtons().empty();
}

} // namespace Halvik::Vexlings

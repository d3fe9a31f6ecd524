/*
 * Ends a room when its enemies are dead and takes fallen enemies out of the camera group. A death
 * comes in through CheckEnemies, which schedules StopFraming and then looks at the health of all
 * enemies. Derived levels fill the shared lists that this relies on.
 */
#include "match/levels/level_base.h"

#include "contracts/i_has_hp.h"
#include "contracts/messages.h"
#include "match/levels/room_handler.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

/// How long the camera keeps a fallen enemy's place in view.
constexpr Seconds LingerTime = 1s;
constexpr std::size_t SmallestGroup = 2;

} // namespace

void LevelBase::Inject(Container& services) {
    _roomHandler = services.Get<RoomHandler>();
    _messageBroker = services.Get<MessageBroker>();
}

void LevelBase::CheckEnemies(SceneObject& enemy) {
    // A room that has already failed cannot be completed by a late enemy death.
    if (Game::RoomState() == RoomState::Failed)
        return;
    After(LingerTime, [this, enemy = Ref<SceneObject>(enemy)] { StopFraming(enemy); });
    // An empty list also counts as defeated.
    if (std::ranges::none_of(_enemyHPs, [](const auto& health) { return health->GetCurrentHP() > 0; })) {
        _roomHandler->ChangeRoomState(RoomState::Completed);
        _messageBroker->Publish(OnRoomComplete{});
    }
}

void LevelBase::StopFraming(const Ref<SceneObject>& enemy) {
    auto targets = _targets->Targets();
    const auto target = std::ranges::find(targets, enemy, &TargetGroup::Target::Object);
    // The group never shrinks below two here: of three targets one can go, and after that the rest
    // stay framed.
    if (targets.size() <= SmallestGroup || target == targets.end())
        return;
    targets.erase(target);
    _targets->SetTargets(std::move(targets));
}

void LevelBase::CompleteLevel() {
    for (const auto& health : _enemyHPs)
        health->ChangeHP(0, true);
}

void LevelBase::FailLevel() {
    if (_player)
        _player->ChangeHP(0, true);
}

} // namespace Halvik::Vexlings

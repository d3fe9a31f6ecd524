#pragma once

#include "engine/reactive/message_broker.h"
#include "engine/render/target_group.h"

namespace Halvik::Vexlings {

class IHasHP;
class RoomHandler;

/// What every kind of level has: content that stays hidden until the level is ready, a group for the camera, and
/// enemies whose defeat completes the room.
class LevelBase : public Component {
public:
    void Inject(Container& services) override;

    /// For the death of an enemy.
    void CheckEnemies(SceneObject& enemy);
    /// Defeats every enemy.
    void CompleteLevel();
    /// Defeats the player.
    void FailLevel();

protected:
    /// How the camera group holds a player.
    static constexpr float PlayerWeight = 1.1f;
    static constexpr float PlayerRadius = 2;

    LevelBase(Ref<SceneObject> objects, Ref<TargetGroup> targets)
        : _objects(std::move(objects)), _targets(std::move(targets)) {}

    Ref<SceneObject> _objects;
    Ref<TargetGroup> _targets;
    Ref<RoomHandler> _roomHandler;
    Ref<MessageBroker> _messageBroker;
    Ref<IHasHP> _player;
    std::vector<Ref<IHasHP>> _enemyHPs;

private:
    void StopFraming(const Ref<SceneObject>& enemy);
};

} // namespace Halvik::Vexlings

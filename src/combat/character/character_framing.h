#pragma once

#include "engine/render/target_group.h"

namespace Halvik::Vexlings {

class Bullet;
class SpellInvoker;

/// Chooses what a character's own camera keeps in view: the character above all, then the end of its aim, the shot it
/// has in the air, and its nearest rival. It fills the target group on its own object, a child of the character.
class CharacterFraming : public Component {
public:
    CharacterFraming(Ref<SpellInvoker> invoker, Ref<SceneObject> aimEnd)
        : _invoker(std::move(invoker)), _aimEnd(std::move(aimEnd)) {}

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Ref<SceneObject> NearestRival() const;
    /// Follows the shot, and stays where it ended for a moment.
    void TrackShot();

    Ref<SpellInvoker> _invoker;
    Ref<SceneObject> _aimEnd;
    Ref<TargetGroup> _group;
    std::vector<Ref<CharacterFraming>> _everyone;
    Ref<Bullet> _shot;
    Ref<SceneObject> _shotSpot;
    Seconds _shotWatchedUntil{};
};

} // namespace Halvik::Vexlings

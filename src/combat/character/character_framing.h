#pragma once

#include "engine/render/target_group.h"

namespace Halvik::Vexlings {

class Bullet;
class CharacterAttention;
class SpellInvoker;
class Trajectory;

/// Chooses what a character's own camera keeps in view: the character above all, then the field around it, which is
/// its rival, the arc it aims and the shot it has in the air. The field widens at once but narrows slowly, and not at
/// all during a shot, so the view does not pump. It fills the target group on its own object, a child of the character.
class CharacterFraming : public Component {
public:
    CharacterFraming(Ref<CharacterAttention> attention, Ref<SpellInvoker> invoker, Ref<Trajectory> preview)
        : _attention(std::move(attention)), _invoker(std::move(invoker)), _preview(std::move(preview)) {}

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Rect WantedField() const;
    Rect WithArc(Rect field) const;
    /// Follows the shot, and stays where it ended for a moment.
    void TrackShot();
    /// The point, or the nearest to it that a shot is followed to.
    Vector2 WithinReach(Vector2 point) const;

    Ref<CharacterAttention> _attention;
    Ref<SpellInvoker> _invoker;
    Ref<Trajectory> _preview;
    /// In the world.
    Rect _field;
    /// Stand for the field in the target group.
    Ref<SceneObject> _lowerLeft;
    Ref<SceneObject> _upperRight;
    Ref<Bullet> _shot;
    Vector2 _shotSpot;
    Seconds _shotWatchedUntil{};
};

} // namespace Halvik::Vexlings

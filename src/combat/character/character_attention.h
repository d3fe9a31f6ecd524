#pragma once

#include "engine/render/animator.h"

namespace Halvik::Vexlings {

class AutoCharacter;
class MatchControl;
class Trajectory;

/// Which rival a character has in mind, for its model to face and its camera to show. Out of turn that is whoever
/// acts. In its turn it is a computer character's target, or the nearest on the side that a human last aimed at.
class CharacterAttention : public Component {
public:
    CharacterAttention(Ref<Animator> animator, Ref<Trajectory> preview)
        : _animator(std::move(animator)), _preview(std::move(preview)) {}

    void Inject(Container& services) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    /// Empty when it is alone.
    Ref<SceneObject> Rival() const { return _rival; }
    /// Every other character that is still standing.
    std::vector<Ref<SceneObject>> Others() const;

private:
    Ref<SceneObject> ChooseRival();
    Ref<SceneObject> Nearest() const;

    Ref<Animator> _animator;
    Ref<Trajectory> _preview;
    Ref<MatchControl> _match;
    Ref<AutoCharacter> _computer;
    std::vector<Ref<CharacterAttention>> _everyone;
    Ref<SceneObject> _rival;
    /// Below 0 to the left, above 0 to the right, and 0 until it has aimed in this turn.
    float _aimedSide = 0;
};

} // namespace Halvik::Vexlings

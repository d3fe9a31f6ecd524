#pragma once

#include "engine/scene/component.h"

namespace Halvik::Vexlings {

/// Keeps the health plates of characters who stand close together readable, by stacking them, and each turn arrow
/// above the stack. It sits on the character; the older character's plate stays lowest.
class PlateStacker : public Component {
public:
    /// Both are children of the character, and at rest where they are now.
    PlateStacker(Ref<SceneObject> plate, Ref<SceneObject> arrow)
        : _plate(std::move(plate)), _arrow(std::move(arrow)), _plateHeight(_plate->LocalPosition().y),
          _arrowHeight(_arrow->LocalPosition().y) {}

    void OnFirstFrame() override;
    void OnLateUpdate() override;

private:
    /// In the world, where its plate belongs.
    float PlateLevel() const { return Position().y + _plateHeight + _lift; }
    bool IsBeside(const Ref<PlateStacker>& other) const;

    Ref<SceneObject> _plate;
    Ref<SceneObject> _arrow;
    float _plateHeight;
    float _arrowHeight;
    std::vector<Ref<PlateStacker>> _everyone;
    float _lift = 0;
};

} // namespace Halvik::Vexlings

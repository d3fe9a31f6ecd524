#pragma once

#include "engine/render/sprite_renderer.h"

namespace Halvik::Vexlings {

enum class DotState { Active, InActive, Cancelling };

/// One dot of a trajectory preview.
class TrajectoryDot : public Component {
public:
    /// The colours that the two have now are the dot's own.
    TrajectoryDot(Ref<SpriteRenderer> innerDot, Ref<SpriteRenderer> outerDot)
        : _innerDot(std::move(innerDot)), _outerDot(std::move(outerDot)), _innerDotOrigColor(_innerDot->GetColor()),
          _outerDotOrigColor(_outerDot->GetColor()) {}

    SceneObject& DotTransform() const { return Object(); }
    void DotState(Vexlings::DotState dotState);

private:
    Ref<SpriteRenderer> _innerDot;
    Ref<SpriteRenderer> _outerDot;
    Color _innerDotOrigColor;
    Color _outerDotOrigColor;
};

} // namespace Halvik::Vexlings

#pragma once

#include "engine/scene/component.h"

namespace Halvik::Pexa {

/// Holds its object at a fixed world offset from the parent, however that turns.
class StaticPositionOffset : public Component {
public:
    explicit StaticPositionOffset(Vector3 positionOffset = {}) : _positionOffset(positionOffset) {}

    void OnFirstFrame() override;

private:
    void Follow();

    Vector3 _positionOffset;
};

} // namespace Halvik::Pexa

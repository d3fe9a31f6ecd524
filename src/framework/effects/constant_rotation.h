#pragma once

#include "engine/scene/component.h"

namespace Halvik {

/// Keeps turning its object about its own axes.
class ConstantRotation : public Component {
public:
    /// In degrees per second, applied in this order.
    ConstantRotation(float rightRotation, float forwardRotation, float upRotation)
        : _rightRotation(rightRotation), _forwardRotation(forwardRotation), _upRotation(upRotation) {}

    void OnUpdate() override;

private:
    float _rightRotation;
    float _forwardRotation;
    float _upRotation;
};

} // namespace Halvik

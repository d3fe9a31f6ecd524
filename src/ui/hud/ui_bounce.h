#pragma once

#include "engine/scene/component.h"

namespace Halvik::Vexlings {

/// Bobs its object up and down for ever. Hiding it puts it back at its parent's position.
class UIBounce : public Component {
public:
    explicit UIBounce(float bounceHeight = 1.5f, Seconds bounceDuration = 0.5s)
        : _bounceHeight(bounceHeight), _bounceDuration(bounceDuration) {}

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bounce();

    float _bounceHeight;
    Seconds _bounceDuration;
    bool _init = false;
};

} // namespace Halvik::Vexlings

#pragma once

#include "combat/aiming/trajectory.h"

namespace Halvik::Vexlings {

/// A prototype of curved shots, which so far only shows the preview on its own object.
class BezierShooting : public Component {
public:
    explicit BezierShooting(float range = 10, Ref<SceneObject> target = nullptr)
        : Range(range), Target(std::move(target)) {}

    float Range;
    Ref<SceneObject> Target;

    void OnFirstFrame() override { GetComponent<Trajectory>()->ShowTrajectory(true); }
};

} // namespace Halvik::Vexlings

#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Halvik::Engine {

/// Several objects for a virtual camera to keep in view together; it does so when it follows the group's object.
/// Targets that are inactive, destroyed or without weight do not count.
class TargetGroup : public Component {
public:
    struct Target {
        Ref<SceneObject> Object{};
        /// A target lighter than the heaviest counts as that much nearer to the group's weighted centre.
        float Weight = 1;
        /// The room to keep around it, in world units.
        float Radius = 0;
    };

    enum class RotationMode {
        Manual,
        /// The group's object takes the weighted average of its targets' angles.
        GroupAverage,
    };

    explicit TargetGroup(std::vector<Target> targets = {}) : _targets(std::move(targets)) {}

    const std::vector<Target>& Targets() const { return _targets; }
    void SetTargets(std::vector<Target> targets) { _targets = std::move(targets); }
    void AddTarget(Target target) { _targets.push_back(std::move(target)); }
    void SetRotationMode(RotationMode mode) { _rotationMode = mode; }

    struct Extent {
        Rect Bounds;
        /// The room around the first of the heaviest targets: what to show when not all fit.
        Rect Focus;
    };

    /// Where the targets are drawn. None when no target counts.
    std::optional<Extent> Measure() const;

    void OnLateUpdate() override;

private:
    std::vector<Target> _targets;
    RotationMode _rotationMode = RotationMode::Manual;
};

} // namespace Halvik::Engine

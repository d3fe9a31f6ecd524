#pragma once

#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"

namespace Halvik::Engine {

/// Steers the Camera on its own object: shows the running virtual camera of highest priority, keeps the current one on
/// a tie, and blends from one to the next on game time. Only the very first is cut to.
class CameraBrain : public Component {
public:
    explicit CameraBrain(Seconds blendTime = 1s);

    /// For the runtime, after the late hooks.
    static void SteerAll();

private:
    /// Shots are blended as (x, y, half height).
    struct Blend {
        Vector3 From;
        /// Per second, when the blend began; carrying it on hides the joint when a blend is interrupted.
        Vector3 Velocity;
        Seconds Elapsed{};
    };

    void Steer();
    VirtualCamera* Choose() const;
    /// Moves a running blend on, and gives what to show on the way to the goal.
    Vector3 Blended(Vector3 goal, Seconds delta);

    Seconds _blendTime;
    /// The one that is shown or being blended to.
    Ref<VirtualCamera> _live;
    std::optional<Blend> _blend;
    std::optional<Vector3> _shown;
    Vector3 _velocity;
};

} // namespace Halvik::Engine

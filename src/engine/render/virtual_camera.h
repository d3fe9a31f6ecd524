#pragma once

#include "engine/render/target_group.h"

namespace Halvik::Engine {

/// A view of the world.
struct Shot {
    Vector2 Center{};
    float HalfHeight = 0;
};

/// Strips along the edges of the 1080-high screen that the overlay covers.
struct ScreenMargins {
    float Left = 0;
    float Right = 0;
    float Bottom = 0;
    float Top = 0;
};

/// A wish for what the screen should show; the camera brain grants the one of highest priority. It frames the object
/// it follows, or else the one it looks at, or else its own position. An object with a TargetGroup stands for the
/// group.
class VirtualCamera : public Component {
public:
    struct Setup {
        int Priority = 10;
        /// A single object is seen at the smaller half height; a group widens the view up to the larger.
        float MinHalfHeight = 10;
        float MaxHalfHeight = 30;
        /// Added to what is framed, in world units.
        Vector2 Offset{};
        /// About how long the view takes to catch up with a move. 0 follows rigidly.
        Seconds Damping = 0.5s;
        /// What is framed keeps clear of these.
        ScreenMargins Margins{};
    };

    VirtualCamera() : VirtualCamera(Setup{}) {}
    explicit VirtualCamera(Setup setup);

    int Priority() const { return _setup.Priority; }
    void SetPriority(int priority) { _setup.Priority = priority; }
    void SetFollow(Ref<SceneObject> target);
    void SetLookAt(Ref<SceneObject> target);
    void SetMargins(const ScreenMargins& margins) { _setup.Margins = margins; }

    // For the brain.

    /// The shot it wants now, without any lag.
    Shot Cut();
    /// Moves the shot towards the one it wants. It holds still when its subject is gone.
    Shot Advance(float delta);

private:
    const SceneObject* Watched() const { return _follow ? _follow.Get() : _lookAt.Get(); }
    std::optional<Shot> Wanted() const;
    Shot Frame(const TargetGroup::Extent& subject) const;

    Setup _setup;
    Ref<SceneObject> _follow;
    Ref<SceneObject> _lookAt;
    /// Tells a target that was destroyed from none at all.
    bool _hasTarget = false;
    /// Damping in two stages starts and stops gently: the lead chases the subject, and the shot chases the lead.
    Shot _lead;
    Shot _shot;
};

} // namespace Halvik::Engine

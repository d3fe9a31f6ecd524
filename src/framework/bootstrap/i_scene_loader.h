#pragma once

#include "engine/scene/scene_manager.h"

namespace Halvik::Lite::Bootstrap {

/// Announces the load of the first real scene, which stays inactive until a listener allows its activation.
class ISceneLoader {
public:
    /// The load, and how long to wait at least before letting it activate.
    using Announcements = Subject<std::shared_ptr<SceneLoad>, Seconds>;

    virtual ~ISceneLoader() = default;

    virtual const Announcements& OnSceneLoadStarted() const = 0;
};

} // namespace Halvik::Lite::Bootstrap

#pragma once

#include "engine/injection/container.h"

namespace Halvik::Engine {

/// Binds services: the project's at start-up, or a scene's once its objects are built and before they are injected.
class Installer {
public:
    virtual ~Installer() = default;

    virtual void InstallBindings(Container& services) = 0;
};

} // namespace Halvik::Engine

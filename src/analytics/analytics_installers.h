#pragma once

#include "engine/injection/installer.h"

namespace Halvik::Analytics {

/// Binds the settings, the five wrappers and the manager for the whole project.
class AnalyticsInstaller : public Installer {
public:
    void InstallBindings(Container& services) override;
};

/// Binds the start-up scene's AnalyticsInitializer.
class AnalyticsMainSceneInstaller : public Installer {
public:
    void InstallBindings(Container& services) override;
};

} // namespace Halvik::Analytics

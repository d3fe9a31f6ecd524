#pragma once

#include "engine/time/seconds.h"
#include "scenes/content/skies.h"

namespace Halvik::Vexlings {

/// The values that start-up needs.
struct GameSettings {
    /// Seven digits. Changing it makes the hash of every existing save a mismatch.
    int SaveHashKey = 0;
    /// The names of skies.
    std::string SplashSky{};
    std::string MenuSky{};
    Seconds ForceStartLoadingTime{};
    Seconds SceneActivationWaitTimeAfterVideo{};
};

/// Reads settings.json.
GameSettings LoadSettings(const Skies& skies);

/// Reads the build number in settings.json into its resource.
void LoadBuildNumber();

/// Reads analytics.json into the analytics package's resource and the settings of the SDKs.
void LoadAnalyticsSettings();

} // namespace Halvik::Vexlings

#pragma once

#include "analytics/analytics_manager.h"
#include "engine/reactive/reactive_property.h"
#include "framework/bootstrap/i_scene_loader.h"

namespace Halvik::Analytics::Bootstrap {

/// Starts the engine's analytics service on its first frame, and the providers when it is told to.
class AnalyticsInitializer : public Component {
public:
    void Inject(Container& services) override;
    void OnFirstFrame() override { InitPlatformAnalytics(); }

    /// About the providers; nothing waits for the engine's service.
    const ReactiveProperty<bool>& Initialized() const { return _initialized; }
    /// Only the first call counts.
    void InitializeSDKs(bool consentGiven, const std::string& userId);

private:
    void InitPlatformAnalytics() const;

    Ref<AnalyticsManager> _analyticsManager;
    ReactiveProperty<bool> _initialized{false};
};

/// The gate between the splash and the game: it initialises analytics when the first scene starts loading, and lets
/// that scene activate once they are ready and the loader's wait is over.
class AnalyticsInitializerWrapper : public Component {
public:
    void Inject(Container& services) override;
    void OnFirstFrame() override;

    void InitializeSDKs(bool consentGiven);

private:
    void ActivateWhenInitialized(const std::shared_ptr<SceneLoad>& load) const;

    Ref<Lite::Bootstrap::ISceneLoader> _sceneLoader;
    Ref<AnalyticsInitializer> _analyticsInitializer;
};

} // namespace Halvik::Analytics::Bootstrap

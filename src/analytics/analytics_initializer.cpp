/*
 * Starts the analytics SDKs once and ties scene activation to that. When a scene load begins, the
 * wrapper has the initializer start the manager with the user's ID, and after the given wait it
 * subscribes to the initialized flag, which lets the load activate. The engine's own analytics
 * start separately, with consents checked after the services are up.
 */
#include "analytics/analytics_initializer.h"

#include "analytics/user_id_manager.h"
#include "engine/log/log.h"
#include "engine/platform/analytics_service.h"

namespace Halvik::Analytics::Bootstrap {

void AnalyticsInitializer::Inject(Container& services) {
    _analyticsManager = services.Get<AnalyticsManager>();
}

void AnalyticsInitializer::InitializeSDKs(bool consentGiven, const std::string& userId) {
    // Each scene load calls this again; after the first success the flag turns the call into a
    // no-op.
    if (_initialized.Value())
        return;
    _analyticsManager->Initialize(consentGiven, userId);
    // Set last, so that subscribers are told only after the manager's Initialize has returned.
    _initialized.SetValue(true);
}

void AnalyticsInitializer::InitPlatformAnalytics() const {
    // The answers may come after this scene is gone.
    const Scene& asker = SceneManager::Get().PersistentScene();
    AnalyticsService::Get().StartServices(asker, [&asker] {
        AnalyticsService::Get().CheckForRequiredConsents(asker, [](const ConsentCheck& check) {
            if (check.Failure)
                Log::Info("Halvik: engine analytics initialization failed: {}", *check.Failure);
            else
                Log::Info("Halvik: engine analytics initialization succeeded");
        });
    });
}

void AnalyticsInitializerWrapper::Inject(Container& services) {
    _sceneLoader = services.Get<Lite::Bootstrap::ISceneLoader>();
    _analyticsInitializer = services.Get<AnalyticsInitializer>();
}

void AnalyticsInitializerWrapper::OnFirstFrame() {
    _sceneLoader->OnSceneLoadStarted().Subscribe(*this, [this](const std::shared_ptr<SceneLoad>& load, Seconds wait) {
        InitializeSDKs(true);
        // Without a load there is nothing to activate, but the SDKs have been started all the
        // same.
        if (load)
            After(wait, [this, load] { ActivateWhenInitialized(load); });
    });
}

void AnalyticsInitializerWrapper::InitializeSDKs(bool consentGiven) {
    _analyticsInitializer->InitializeSDKs(consentGiven, UserIdManager().GetUserId());
}

void AnalyticsInitializerWrapper::ActivateWhenInitialized(const std::shared_ptr<SceneLoad>& load) const {
    _analyticsInitializer->Initialized().Subscribe(*this, [load](bool initialized) {
        if (initialized)
            load->AllowActivation = true;
    });
}

} // namespace Halvik::Analytics::Bootstrap

/*
 * Carries the calls of the providers over to the real GameAnalytics and Facebook SDKs. Each
 * Initialize starts its SDK and answers its callback before returning, so the answer describes the
 * state at that moment.
 */
#include "analytics/analytics_wrappers.h"

#include "engine/log/log.h"
#include "engine/platform/facebook_sdk.h"
#include "engine/scene/scene_manager.h"

namespace Halvik::Analytics {

void GameAnalyticsWrapper::Initialize(const std::string& customUserId, const InitCallback& initCallback) {
    constexpr const char* ObjectName = "GameAnalytics";
    // An SDK component already in the scene is reused and renamed; a new object is created only
    // when there is none.
    if (const auto sdk = FindComponent<GameAnalyticsSdk>())
        sdk->Object().SetName(ObjectName);
    else
        SceneObject::Create(ObjectName).AddComponent<GameAnalyticsSdk>();

    // The user id has to be set before the SDK is initialised.
    GameAnalyticsSdk::SetCustomUserId(customUserId);
    GameAnalyticsSdk::Initialize();

    const auto& keys = GameAnalyticsSdk::Settings().GameKeys;
    const auto androidKey = keys.find(RuntimePlatform::Android);
    // The answer depends only on a non-empty Android key in the SDK's settings, not on how the
    // start went.
    initCallback(androidKey != keys.end() && !androidKey->second.empty());
}

void GameAnalyticsWrapper::SendProgressEvent(GAProgression status, const std::string& progress,
                                             std::optional<int> score) {
    // The cast relies on both enumerations using the same numeric values.
    GameAnalyticsSdk::SendProgression(static_cast<GameAnalyticsSdk::Progression>(status), progress, score);
}

void GameAnalyticsWrapper::SendDesignEvent(const std::string& eventName, std::optional<float> eventValue) {
    GameAnalyticsSdk::SendDesign(eventName, eventValue);
}

// The type is qualified because the member function InitCallback hides it inside this class.
void FacebookWrapper::Initialize(const Analytics::InitCallback& initCallback) {
    FacebookSdk& sdk = FacebookSdk::Get();
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        sdk.Initialize(WhileAlive([this] { InitCallback(); }));
    // If the SDK's start is still under way this reports false; its later outcome goes to the
    // member InitCallback and not to this caller.
    initCallback(sdk.IsInitialized());
}

void FacebookWrapper::InitCallback() const {
    if (FacebookSdk::Get().IsInitialized())
        FacebookSdk::Get().ActivateApp();
    else if (_analyticsSettings->LoggingEnabled)
        Log::Warning("HALVIK ANALYTICS: Failed to Initialize the Facebook SDK");
}

} // namespace Halvik::Analytics

#pragma once

#include "analytics/analytics_settings.h"
#include "analytics/i_analytics_wrappers.h"

namespace Halvik::Analytics {

/// Reaches the GameAnalytics SDK. Events are handed over even when it has no key for Android.
class GameAnalyticsWrapper : public IGameAnalyticsWrapper {
public:
    void Initialize(const std::string& customUserId, const InitCallback& initCallback) override;
    void SendProgressEvent(GAProgression status, const std::string& progress, std::optional<int> score) override;
    void SendDesignEvent(const std::string& eventName, std::optional<float> eventValue) override;
};

/// Reaches the Facebook SDK. It answers at once, so with false while the SDK is still starting.
class FacebookWrapper : public IFacebookWrapper, public Owner {
public:
    explicit FacebookWrapper(std::shared_ptr<const AnalyticsSettings> settings)
        : _analyticsSettings(std::move(settings)) {}

    void Initialize(const Analytics::InitCallback& initCallback) override;

private:
    void InitCallback() const;

    std::shared_ptr<const AnalyticsSettings> _analyticsSettings;
};

// The game ships without these three services: they never initialise and send nothing.

class TenjinWrapper : public ITenjinWrapper {
public:
    static constexpr const char* FirstLaunchKey = "Game:FirstLaunch";
    static constexpr const char* FirstLaunchTimeKey = "Game:FirstLaunchTime";
    static constexpr const char* CurrentConversionKey = "Game:CurrentConversion";

    void Initialize(bool, const InitCallback& initCallback) override { initCallback(false); }
};

class AppsflyerWrapper : public IAppsflyerWrapper {
public:
    void Initialize(const std::string&, const InitCallback& initCallback) override { initCallback(false); }
};

class FirebaseWrapper : public IFirebaseWrapper {
public:
    static constexpr const char* NameTag = "HALVIK ANALYTICS | [FirebaseWrapper]: ";

    void Initialize(const std::string&, const InitCallback& initCallback) override { initCallback(false); }
    void SendEvent(const std::string&) override {}
    void SendFloatEvent(const std::string&, const std::string&, float) override {}
    void SendIntEvent(const std::string&, const std::string&, int) override {}
    void SendStringEvent(const std::string&, const std::string&, const std::string&) override {}
    void SendMultiParamEvent(const std::string&, const AnalyticsParameters&) override {}
};

} // namespace Halvik::Analytics

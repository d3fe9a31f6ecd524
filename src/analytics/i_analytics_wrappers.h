/*
 * Sets the boundary between the providers and the outside services, so that providers can work
 * without knowing an SDK. Every interface has an Initialize that answers through an InitCallback.
 * GameAnalytics and Firebase also accept events, while the other three can only be started.
 */
#pragma once

#include "analytics/analytics_parameter.h"

#include <functional>
#include <optional>

// What the providers ask of the outside services.
namespace Halvik::Analytics {

/// Hears whether the service is now initialised.
using InitCallback = std::function<void(bool)>;

// GameAnalyticsWrapper casts these straight to the SDK's enumeration, so their order must not
// change: Start is 1, Complete 2 and Fail 3.
enum class GAProgression { Undefined, Start, Complete, Fail };

class IGameAnalyticsWrapper {
public:
    virtual ~IGameAnalyticsWrapper() = default;

    virtual void Initialize(const std::string& customUserId, const InitCallback& initCallback) = 0;
    virtual void SendProgressEvent(GAProgression status, const std::string& progress, std::optional<int> score) = 0;
    virtual void SendDesignEvent(const std::string& eventName, std::optional<float> eventValue) = 0;
};

class IFacebookWrapper {
public:
    virtual ~IFacebookWrapper() = default;

    virtual void Initialize(const InitCallback& initCallback) = 0;
};

class ITenjinWrapper {
public:
    virtual ~ITenjinWrapper() = default;

    // Consent is an argument here only; the other interfaces leave it to the provider to decide
    // whether to call.
    virtual void Initialize(bool consentGiven, const InitCallback& initCallback) = 0;
};

class IAppsflyerWrapper {
public:
    virtual ~IAppsflyerWrapper() = default;

    virtual void Initialize(const std::string& customUserId, const InitCallback& initCallback) = 0;
};

class IFirebaseWrapper {
public:
    virtual ~IFirebaseWrapper() = default;

    virtual void Initialize(const std::string& customUserId, const InitCallback& initCallback) = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendFloatEvent(const std::string& eventName, const std::string& paramKey, float paramValue) = 0;
    virtual void SendIntEvent(const std::string& eventName, const std::string& paramKey, int paramValue) = 0;
    virtual void SendStringEvent(const std::string& eventName, const std::string& paramKey,
                                 const std::string& paramValue) = 0;
    // FirebaseProvider uses this only for a non-empty list and SendEvent otherwise.
    virtual void SendMultiParamEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
};

} // namespace Halvik::Analytics

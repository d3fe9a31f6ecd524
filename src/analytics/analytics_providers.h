#pragma once

#include "analytics/analytics_manager.h"
#include "engine/log/log.h"

namespace Halvik::Analytics {

/// What the providers share: log lines under a tag, and subscriptions that end together.
class AnalyticsProvider : public IAnalyticsProvider, public Owner {
protected:
    AnalyticsProvider(std::string_view nameTag, bool loggingEnabled)
        : _nameTag(nameTag), _loggingEnabled(loggingEnabled) {}

    void Note(std::string_view text, LogLevel level = LogLevel::Info) const;
    /// Logs the service's answer, a refusal as a warning.
    InitCallback ReportInitialization(std::string service) const;

    template <class Event, class Handler>
    void Listen(const AnalyticsManager::Stream<Event>& stream, Handler handler) {
        _subscriptions.emplace_back(stream.Subscribe(*this, std::move(handler)));
    }
    void StopListening() { _subscriptions.clear(); }

private:
    std::string_view _nameTag;
    bool _loggingEnabled;
    std::vector<ScopedSubscription> _subscriptions;
};

/// Starts Facebook if there is consent.
class FacebookProvider final : public AnalyticsProvider {
public:
    FacebookProvider(Ref<IFacebookWrapper> wrapper, bool loggingEnabled);

    void Initialize(bool consent, const std::string& customUserId) override;

private:
    Ref<IFacebookWrapper> _wrapper;
};

/// Starts Tenjin and tells it whether there is consent.
class TenjinProvider final : public AnalyticsProvider {
public:
    TenjinProvider(Ref<ITenjinWrapper> wrapper, bool loggingEnabled);

    void Initialize(bool consent, const std::string& customUserId) override;

private:
    Ref<ITenjinWrapper> _wrapper;
};

/// Starts AppsFlyer, with consent or without.
class AppsflyerProvider final : public AnalyticsProvider {
public:
    AppsflyerProvider(Ref<IAppsflyerWrapper> wrapper, bool loggingEnabled);

    void Initialize(bool consent, const std::string& customUserId) override;

private:
    Ref<IAppsflyerWrapper> _wrapper;
};

/// Passes every event on to Firebase with all its parameters. Without consent it stops listening for good.
class FirebaseProvider final : public AnalyticsProvider {
public:
    struct PredefinedEvents {
        static constexpr const char* GameStarted = "game_start";
        static constexpr const char* GameCompleted = "game_complete";
        static constexpr const char* GameFailed = "game_fail";
    };

    struct PredefinedEventParameters {
        static constexpr const char* LevelNumber = "level_number";
        static constexpr const char* Score = "score";
    };

    FirebaseProvider(const AnalyticsManager& manager, Ref<IFirebaseWrapper> wrapper, bool loggingEnabled);

    void Initialize(bool consent, const std::string& customUserId) override;

private:
    void SendGameEvent(const std::string& name, std::optional<int> levelNumber, std::optional<float> score,
                       const AnalyticsParameters& customParameters) const;
    void SendEvent(const std::string& name, const AnalyticsParameters& parameters) const;
    /// Logs that the event is on its way and gives the service to send it to.
    IFirebaseWrapper& Sending(const std::string& name) const;

    Ref<IFirebaseWrapper> _wrapper;
};

/// Turns games into progression events and custom events into design events, which carry one number at most. Without
/// consent it stops listening for good.
class GameAnalyticsProvider final : public AnalyticsProvider {
public:
    GameAnalyticsProvider(const AnalyticsManager& manager, Ref<IGameAnalyticsWrapper> wrapper, bool loggingEnabled);

    void Initialize(bool consent, const std::string& customUserId) override;

private:
    /// Logs that the event is on its way and gives the service to send it to.
    IGameAnalyticsWrapper& Sending(const std::string& name) const;

    Ref<IGameAnalyticsWrapper> _wrapper;
};

} // namespace Halvik::Analytics

#pragma once

#include "analytics/analytics_settings.h"
#include "analytics/i_analytics_wrappers.h"
#include "engine/reactive/subject.h"

namespace Halvik::Analytics {

/// Connects one outside service to the manager.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual void Initialize(bool consent, const std::string& customUserId) = 0;
};

struct GameStartedEvent {
    std::optional<int> LevelNumber;
    AnalyticsParameters Parameters;
};

struct GameFinishedEvent {
    bool Completed = false;
    std::optional<int> LevelNumber;
    std::optional<float> Score;
    AnalyticsParameters Parameters;
};

struct CustomMultiEvent {
    std::string Name;
    AnalyticsParameters Parameters;
};

template <class T>
struct CustomValueEvent {
    std::string Name;
    std::string ParameterName;
    T Value{};
};

/// The hub that the game reports its events to. It holds them back, in order, until the providers are initialised and
/// consent is given, and publishes each on the stream of its kind.
class AnalyticsManager : public Owner {
public:
    template <class Event>
    using Stream = Subject<const Event&>;

    struct Wrappers {
        Ref<IGameAnalyticsWrapper> GameAnalytics;
        Ref<IFacebookWrapper> Facebook;
        Ref<ITenjinWrapper> Tenjin;
        Ref<IAppsflyerWrapper> Appsflyer;
        Ref<IFirebaseWrapper> Firebase;
    };

    /// GameAnalytics takes part only when the settings have both of its keys for Android.
    AnalyticsManager(const AnalyticsSettings& settings, const Wrappers& wrappers);

    /// Only the first call counts. `consentGiven` is for the providers; the manager's own consent is given regardless.
    void Initialize(bool consentGiven, const std::string& customUserId);
    void GiveConsent();
    void WithdrawConsent() { _consent = false; }

    void OnGameStarted(std::optional<int> levelNumber, AnalyticsParameters customParameters = {});
    void OnGameCompleted(std::optional<int> levelNumber, std::optional<float> score,
                         AnalyticsParameters customParameters = {});
    void OnGameFailed(std::optional<int> levelNumber, std::optional<float> score,
                      AnalyticsParameters customParameters = {});
    void OnCustomEvent(const std::string& eventName, AnalyticsParameters customParameters = {});
    void OnCustomEvent(const std::string& eventName, std::string eventParameterName, float eventParameterValue);
    void OnCustomEvent(const std::string& eventName, std::string eventParameterName, int eventParameterValue);
    void OnCustomEvent(const std::string& eventName, std::string eventParameterName, std::string eventParameterValue);

    const Stream<GameStartedEvent>& OnGameStartedEvent() const { return _onGameStartedEvent; }
    const Stream<GameFinishedEvent>& OnGameFinishedEvent() const { return _onGameFinishedEvent; }
    const Stream<CustomMultiEvent>& OnCustomMultiEvent() const { return _onCustomEvent; }
    const Stream<CustomValueEvent<float>>& OnCustomFloatEvent() const { return _onCustomFloatEvent; }
    const Stream<CustomValueEvent<int>>& OnCustomIntEvent() const { return _onCustomIntEvent; }
    const Stream<CustomValueEvent<std::string>>& OnCustomStringEvent() const { return _onCustomStringEvent; }

private:
    template <class Event>
    void Send(Stream<Event>& stream, std::string_view name, Event event);

    Stream<GameStartedEvent> _onGameStartedEvent;
    Stream<GameFinishedEvent> _onGameFinishedEvent;
    Stream<CustomMultiEvent> _onCustomEvent;
    Stream<CustomValueEvent<float>> _onCustomFloatEvent;
    Stream<CustomValueEvent<int>> _onCustomIntEvent;
    Stream<CustomValueEvent<std::string>> _onCustomStringEvent;
    std::vector<std::unique_ptr<IAnalyticsProvider>> _analyticsProviders;
    bool _loggingEnabled;
    bool _providersInitialized = false;
    bool _consent = false;
};

} // namespace Halvik::Analytics

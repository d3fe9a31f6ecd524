/*
 * Takes the game's reports, wraps each in an event struct and either publishes it at once or
 * queues it. Publishing needs both the providers' initialisation and consent; until then each
 * event waits as a closure that emits it on its own stream. Initialize starts the providers and
 * then gives consent, which empties the queue in the order of arrival. Providers that want events
 * subscribe to the streams in their constructors, so the manager never calls them with an event
 * directly.
 */
#include "analytics/analytics_manager.h"

#include "analytics/analytics_providers.h"
#include "engine/log/log.h"
#include "engine/runtime_local.h"

#include <utility>

namespace Halvik::Analytics {
namespace {

constexpr std::string_view NameTag = "HALVIK ANALYTICS:";

/// The publication of one event, put off.
class QueuedEventWrapper {
public:
    explicit QueuedEventWrapper(Callback action) : _action(std::move(action)) {}

    void Send() const { _action(); }

private:
    Callback _action;
};

// The queue is not a member of the manager, while its entries refer to a manager's streams.
std::vector<QueuedEventWrapper>& QueuedEvents() {
    return RuntimeLocal<std::vector<QueuedEventWrapper>>();
}

} // namespace

AnalyticsManager::AnalyticsManager(const AnalyticsSettings& settings, const Wrappers& wrappers)
    : _loggingEnabled(settings.LoggingEnabled) {
    // Providers are initialised in the order they are added here. Firebase and GameAnalytics
    // subscribe to this object's streams while they are constructed, which works because the
    // streams are declared before the provider list and so already exist. On destruction the
    // providers go first, again while the streams are alive.
    auto& providers = _analyticsProviders;
    providers.push_back(std::make_unique<FacebookProvider>(wrappers.Facebook, _loggingEnabled));
    providers.push_back(std::make_unique<TenjinProvider>(wrappers.Tenjin, _loggingEnabled));
    providers.push_back(std::make_unique<AppsflyerProvider>(wrappers.Appsflyer, _loggingEnabled));
    providers.push_back(std::make_unique<FirebaseProvider>(*this, wrappers.Firebase, _loggingEnabled));
    // A key left at "ignore" comes back empty, so with default settings GameAnalytics is not added
    // at all.
    if (!settings.GetGameKey(RuntimePlatform::Android).empty() &&
        !settings.GetSecretKey(RuntimePlatform::Android).empty())
        providers.push_back(std::make_unique<GameAnalyticsProvider>(*this, wrappers.GameAnalytics, _loggingEnabled));
}

void AnalyticsManager::Initialize(bool consentGiven, const std::string& customUserId) {
    if (_providersInitialized)
        return;
    // This must come before the queue is emptied: a provider that is refused consent drops its
    // subscriptions here, so the waiting events no longer reach it.
    for (const auto& provider : _analyticsProviders)
        provider->Initialize(consentGiven, customUserId);
    // Set before GiveConsent, which would otherwise return early and leave the queue full.
    _providersInitialized = true;
    GiveConsent();
    if (_loggingEnabled)
        Log::Info("{} Tracking pending events: {}", NameTag, QueuedEvents().size());
}

void AnalyticsManager::GiveConsent() {
    _consent = true;
    // Providers that are not initialised would lose them.
    if (!_providersInitialized)
        return;
    // The queue is swapped for an empty one before anything is sent. An event queued by a listener
    // during the loop therefore lands in the new queue and cannot disturb the iteration.
    for (const QueuedEventWrapper& event : std::exchange(QueuedEvents(), {}))
        event.Send();
}

// Event is deduced from the stream alone, which lets the callers below pass a braced list. The
// name is used only for the log.
template <class Event>
void AnalyticsManager::Send(Stream<Event>& stream, std::string_view name, Event event) {
    if (_providersInitialized && _consent) {
        stream.Emit(event);
        return;
    }
    // The closure owns the event but only refers to the stream, a member of this manager, hence
    // the WhileAlive wrapping.
    QueuedEvents().emplace_back(WhileAlive([&stream, event = std::move(event)] { stream.Emit(event); }));
    if (_loggingEnabled)
        Log::Info("{} Providers not initialized or consent not given. Queuing event {}", NameTag, name);
}

void AnalyticsManager::OnGameStarted(std::optional<int> levelNumber, AnalyticsParameters customParameters) {
    Send(_onGameStartedEvent, "GameStarted", {levelNumber, std::move(customParameters)});
}

void AnalyticsManager::OnGameCompleted(std::optional<int> levelNumber, std::optional<float> score,
                                       AnalyticsParameters customParameters) {
    // Completed and failed games share one stream; the leading flag tells them apart.
    Send(_onGameFinishedEvent, "GameFinished", {true, levelNumber, score, std::move(customParameters)});
}

void AnalyticsManager::OnGameFailed(std::optional<int> levelNumber, std::optional<float> score,
                                    AnalyticsParameters customParameters) {
    Send(_onGameFinishedEvent, "GameFinished", {false, levelNumber, score, std::move(customParameters)});
}

void AnalyticsManager::OnCustomEvent(const std::string& eventName, AnalyticsParameters customParameters) {
    Send(_onCustomEvent, eventName, {eventName, std::move(customParameters)});
}

// An argument of type double is ambiguous between this overload and the int one, so callers need a
// float such as 1.5f.
void AnalyticsManager::OnCustomEvent(const std::string& eventName, std::string eventParameterName,
                                     float eventParameterValue) {
    Send(_onCustomFloatEvent, eventName, {eventName, std::move(eventParameterName), eventParameterValue});
}

void AnalyticsManager::OnCustomEvent(const std::string& eventName, std::string eventParameterName,
                                     int eventParameterValue) {
    Send(_onCustomIntEvent, eventName, {eventName, std::move(eventParameterName), eventParameterValue});
}

void AnalyticsManager::OnCustomEvent(const std::string& eventName, std::string eventParameterName,
                                     std::string eventParameterValue) {
    Send(_onCustomStringEvent, eventName, {eventName, std::move(eventParameterName), std::move(eventParameterValue)});
}

} // namespace Halvik::Analytics

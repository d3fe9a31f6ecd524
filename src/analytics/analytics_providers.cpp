/*
 * Connects each outside service to the manager by starting its wrapper and, for Firebase and
 * GameAnalytics, by translating the manager's events into the wrapper's calls. Those two subscribe
 * in their constructors, before the manager can publish anything, and drop all subscriptions in
 * Initialize when consent is refused. Nothing subscribes them again afterwards. Facebook, Tenjin
 * and AppsFlyer are only started and receive no events from here.
 */
#include "analytics/analytics_providers.h"

namespace Halvik::Analytics {
namespace {

// Level 3 gives "3"; a game without a level number gives "game", so the progress is never an empty
// string.
std::string ProgressOf(std::optional<int> levelNumber) {
    return levelNumber ? std::to_string(*levelNumber) : "game";
}

} // namespace

// Tag and text are joined without a separator, so any space between them has to come from one of
// the two. The tag is kept as a view and must outlive the provider, as the string literals passed
// by the constructors do.
void AnalyticsProvider::Note(std::string_view text, LogLevel level) const {
    if (_loggingEnabled)
        Log::Write(level, fmt::format("{}{}", _nameTag, text));
}

// The callback owns its copy of the service name because a wrapper may answer after this method
// has returned. It also uses this provider, hence WhileAlive.
InitCallback AnalyticsProvider::ReportInitialization(std::string service) const {
    return WhileAlive([this, service = std::move(service)](bool initialized) {
        if (initialized)
            Note(service + " Initialized");
        else
            Note(service + " Not Initialized", LogLevel::Warning);
    });
}

FacebookProvider::FacebookProvider(Ref<IFacebookWrapper> wrapper, bool loggingEnabled)
    : AnalyticsProvider("HALVIK ANALYTICS | [FacebookProvider]: ", loggingEnabled), _wrapper(std::move(wrapper)) {}

// Without consent the wrapper is not called at all, and there are no subscriptions to drop.
void FacebookProvider::Initialize(bool consent, const std::string& /*customUserId*/) {
    if (consent)
        _wrapper->Initialize(ReportInitialization("Facebook"));
}

TenjinProvider::TenjinProvider(Ref<ITenjinWrapper> wrapper, bool loggingEnabled)
    : AnalyticsProvider("HALVIK ANALYTICS | [TenjinProvider]: ", loggingEnabled), _wrapper(std::move(wrapper)) {}

// Consent does not decide whether Tenjin is started; it is handed on to the wrapper. Only a
// success is logged here, so a refusal passes silently, unlike with ReportInitialization.
void TenjinProvider::Initialize(bool consent, const std::string& /*customUserId*/) {
    const auto report = [this](bool initialized) {
        if (initialized)
            Note("Tenjin Initialized");
    };
    _wrapper->Initialize(consent, WhileAlive(report));
}

AppsflyerProvider::AppsflyerProvider(Ref<IAppsflyerWrapper> wrapper, bool loggingEnabled)
    : AnalyticsProvider("HALVIK ANALYTICS | [AppsflyerProvider]: ", loggingEnabled), _wrapper(std::move(wrapper)) {}

void AppsflyerProvider::Initialize(bool /*consent*/, const std::string& customUserId) {
    _wrapper->Initialize(customUserId, ReportInitialization("Appsflyer"));
}

FirebaseProvider::FirebaseProvider(const AnalyticsManager& manager, Ref<IFirebaseWrapper> wrapper, bool loggingEnabled)
    : AnalyticsProvider("HALVIK ANALYTICS | [FirebaseProvider]:", loggingEnabled), _wrapper(std::move(wrapper)) {
    // A started game has no score yet, so none is passed and the parameter is left out.
    Listen(manager.OnGameStartedEvent(), [this](const GameStartedEvent& event) {
        SendGameEvent(PredefinedEvents::GameStarted, event.LevelNumber, std::nullopt, event.Parameters);
    });
    Listen(manager.OnGameFinishedEvent(), [this](const GameFinishedEvent& event) {
        const char* name = event.Completed ? PredefinedEvents::GameCompleted : PredefinedEvents::GameFailed;
        SendGameEvent(name, event.LevelNumber, event.Score, event.Parameters);
    });
    Listen(manager.OnCustomMultiEvent(), [this](const auto& event) { SendEvent(event.Name, event.Parameters); });
    Listen(manager.OnCustomFloatEvent(), [this](const auto& event) {
        Sending(event.Name).SendFloatEvent(event.Name, event.ParameterName, event.Value);
    });
    Listen(manager.OnCustomIntEvent(), [this](const auto& event) {
        Sending(event.Name).SendIntEvent(event.Name, event.ParameterName, event.Value);
    });
    Listen(manager.OnCustomStringEvent(), [this](const auto& event) {
        Sending(event.Name).SendStringEvent(event.Name, event.ParameterName, event.Value);
    });
}

// The manager calls this before it publishes the events it held back, so a refusal here keeps
// those from Firebase as well as later ones.
void FirebaseProvider::Initialize(bool consent, const std::string& customUserId) {
    if (consent)
        _wrapper->Initialize(customUserId, ReportInitialization("Firebase"));
    else
        StopListening();
}

// Builds one list: level number, score, then the custom parameters in their own order. Level 3
// without a score and with one custom parameter gives two entries. Absent values are left out, not
// sent as zero, and a custom parameter that reuses a predefined name is appended as a second
// entry, not merged.
void FirebaseProvider::SendGameEvent(const std::string& name, std::optional<int> levelNumber,
                                     std::optional<float> score, const AnalyticsParameters& customParameters) const {
    AnalyticsParameters parameters;
    if (levelNumber)
        parameters.emplace_back(PredefinedEventParameters::LevelNumber, std::int64_t{*levelNumber});
    if (score)
        parameters.emplace_back(PredefinedEventParameters::Score, double{*score});
    parameters.insert(parameters.end(), customParameters.begin(), customParameters.end());
    SendEvent(name, parameters);
}

// An event with no parameters takes the wrapper's plain call, so SendMultiParamEvent gets at least
// one.
void FirebaseProvider::SendEvent(const std::string& name, const AnalyticsParameters& parameters) const {
    if (parameters.empty())
        Sending(name).SendEvent(name);
    else
        Sending(name).SendMultiParamEvent(name, parameters);
}

// Used as the first half of each send, so the log line is written before the wrapper is called.
IFirebaseWrapper& FirebaseProvider::Sending(const std::string& name) const {
    Note(" Sending event: " + name);
    return *_wrapper;
}

GameAnalyticsProvider::GameAnalyticsProvider(const AnalyticsManager& manager, Ref<IGameAnalyticsWrapper> wrapper,
                                             bool loggingEnabled)
    : AnalyticsProvider("HALVIK ANALYTICS | [GameAnalyticsProvider]: ", loggingEnabled), _wrapper(std::move(wrapper)) {
    // Progression events carry only status, progress and score; the event's custom parameters are
    // not passed on.
    Listen(manager.OnGameStartedEvent(), [this](const GameStartedEvent& event) {
        Sending("GameStarted").SendProgressEvent(GAProgression::Start, ProgressOf(event.LevelNumber), std::nullopt);
    });
    Listen(manager.OnGameFinishedEvent(), [this](const GameFinishedEvent& event) {
        const GAProgression status = event.Completed ? GAProgression::Complete : GAProgression::Fail;
        // The cast drops the fraction, so 12.9 becomes 12. A missing score stays missing and does
        // not turn into 0.
        const auto score = event.Score ? std::optional(static_cast<int>(*event.Score)) : std::nullopt;
        Sending("GameFinished").SendProgressEvent(status, ProgressOf(event.LevelNumber), score);
    });
    // Only the name is passed on; a list of parameters has no place in a design event.
    Listen(manager.OnCustomMultiEvent(),
           [this](const auto& event) { Sending(event.Name).SendDesignEvent(event.Name, std::nullopt); });

    // One generic handler serves both the float and the int stream, as a design event's value is a
    // float. The stream of text values is not subscribed to, since text cannot be that number.
    const auto sendWithValue = [this](const auto& event) {
        Sending(event.Name).SendDesignEvent(event.Name, static_cast<float>(event.Value));
    };
    Listen(manager.OnCustomFloatEvent(), sendWithValue);
    Listen(manager.OnCustomIntEvent(), sendWithValue);
}

// As with Firebase, refusing consent ends the subscriptions before the held-back events are
// published.
void GameAnalyticsProvider::Initialize(bool consent, const std::string& customUserId) {
    if (consent)
        _wrapper->Initialize(customUserId, ReportInitialization("GameAnalytics"));
    else
        StopListening();
}

IGameAnalyticsWrapper& GameAnalyticsProvider::Sending(const std::string& name) const {
    Note("Sending event " + name);
    return *_wrapper;
}

} // namespace Halvik::Analytics

/*
 * Offers the game's version, build number, save wipe and analytics test events as rows for the
 * options panel. One instance per runtime holds the services, which the static setters hand over
 * at any time, before or after OnStartup registers it. Options() describes the rows; the panel
 * then calls back into this object when a value is read or a button pressed, so the services are
 * looked at only at that moment.
 */
#include "app/developer_options.h"

#include "analytics/analytics_manager.h"
#include "engine/runtime_local.h"
#include "framework/services/build_number_container.h"
#include "framework/services/service_locator.h"

namespace Halvik {
namespace {

constexpr const char* FrameworkCategory = "Framework Lite Utils";
constexpr const char* AnalyticsCategory = "Analytics Utils";
constexpr DeveloperOptions::SortAttribute First{0}, Second{1}, Third{2};

constexpr int TestLevel = 1;
constexpr float WinningScore = 100;
constexpr float LosingScore = 20;

// Builds a row that shows text. The sort attribute writes its priority into the option, which
// decides the order in the panel.
Option Value(const char* category, const char* name, std::function<std::string()> read,
             DeveloperOptions::SortAttribute sort) {
    Option option{.Category = category, .Name = name, .Read = std::move(read)};
    sort.ApplyTo(option);
    return option;
}

// Builds on Value with an empty reader. The panel tells the two kinds apart by Press, so an action
// never has its reader called.
Option Action(const char* category, const char* name, Callback press, DeveloperOptions::SortAttribute sort) {
    Option option = Value(category, name, {}, sort);
    option.Press = std::move(press);
    return option;
}

} // namespace

DeveloperOptions& DeveloperOptions::Current() {
    return RuntimeLocal<DeveloperOptions>();
}

void DeveloperOptions::OnStartup() {
    OptionsPanel::Get().AddOptionContainer(Current());
}

void DeveloperOptions::AddAnalyticsDependencies(Ref<Analytics::AnalyticsManager> analyticsManager) {
    Current()._analyticsManager = std::move(analyticsManager);
}

void DeveloperOptions::AddFrameworkLiteDependencies(Ref<ISaveSystem> saveSystem) {
    Current()._saveSystem = std::move(saveSystem);
}

std::string DeveloperOptions::VersionNumber() {
    return VEXLINGS_VERSION;
}

int DeveloperOptions::BuildNumber() {
    return Lite::Utils::BuildNumberContainer::Instance().BuildNumber();
}

void DeveloperOptions::RemoveAllSavedData() {
    // The locator's answer goes into the field itself, so a store found once serves later wipes
    // too. One handed over earlier is kept and the locator is not asked.
    if (!_saveSystem)
        Lite::AntiPattern::ServiceLocator::Instance().TryGetService(_saveSystem);
    if (_saveSystem)
        _saveSystem->RemoveAllData();
    else
        Log::Warning("Save system not found");
}

// Like the other senders, this goes through the real manager with fixed sample values, so the
// event takes the same path as one from play.
void DeveloperOptions::SendGameStartEvent() const {
    if (auto* manager = ManagerOrWarning())
        manager->OnGameStarted(TestLevel);
}

void DeveloperOptions::SendGameCompletedEvent() const {
    if (auto* manager = ManagerOrWarning())
        manager->OnGameCompleted(TestLevel, WinningScore);
}

void DeveloperOptions::SendGameFailedEvent() const {
    if (auto* manager = ManagerOrWarning())
        manager->OnGameFailed(TestLevel, LosingScore);
}

void DeveloperOptions::SendCustomEvent() const {
    const Analytics::AnalyticsParameters item{{"name", "axe"}, {"level", std::int64_t{5}}, {"durability", 200.25}};
    if (auto* manager = ManagerOrWarning())
        manager->OnCustomEvent("lite_custom_event", item);
}

// Callers must test the result, since the warning does not stop them.
Analytics::AnalyticsManager* DeveloperOptions::ManagerOrWarning() const {
    if (!_analyticsManager)
        Log::Warning("Analytics manager not found");
    return _analyticsManager.Get();
}

void DeveloperOptions::OnPropertyChanged(const std::string& propertyName) {
    PropertyChanged.Emit(*this, propertyName);
    InterfacePropertyChangedEventHandler.Emit(propertyName);
}

std::vector<Option> DeveloperOptions::Options() {
    // The panel reads text, so the number is converted anew at each reading.
    const auto buildNumber = [] { return std::to_string(BuildNumber()); };
    // Turns a member function into a button's callback. The parameter is generic because the wipe
    // is not const while the senders are, which makes their pointers different types.
    const auto call = [this](auto action) { return WhileAlive([this, action] { (this->*action)(); }); };
    // Rows with equal priority keep the order of this list, so the version stands above the build
    // number.
    return {
        Value(FrameworkCategory, "VersionNumber", VersionNumber, First),
        Value(FrameworkCategory, "BuildNumber", buildNumber, First),
        Action(FrameworkCategory, "RemoveAllSavedData", call(&DeveloperOptions::RemoveAllSavedData), Second),
        Action(AnalyticsCategory, "SendGameStartEvent", call(&DeveloperOptions::SendGameStartEvent), Third),
        Action(AnalyticsCategory, "SendGameCompletedEvent", call(&DeveloperOptions::SendGameCompletedEvent), Third),
        Action(AnalyticsCategory, "SendGameFailedEvent", call(&DeveloperOptions::SendGameFailedEvent), Third),
        Action(AnalyticsCategory, "SendCustomEvent", call(&DeveloperOptions::SendCustomEvent), Third),
    };
}

} // namespace Halvik

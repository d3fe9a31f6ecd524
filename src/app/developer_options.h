#pragma once

#include "app/options_panel.h"
#include "engine/reactive/subject.h"
#include "framework/save/i_save_system.h"

namespace Halvik {
namespace Analytics {

class AnalyticsManager;

} // namespace Analytics

/// The game's options for the developer panel: its version, a wipe of the save, and test events for the analytics.
class DeveloperOptions : public Owner, public IOptionContainer {
public:
    // Each attribute passes its arguments on to the panel's option.

    struct DisplayNameAttribute {
        std::string DisplayName;
        void ApplyTo(Option& option) const { option.DisplayName = DisplayName; }
    };
    struct IncrementAttribute {
        double Increment = 0;
        void ApplyTo(Option& option) const { option.Increment = Increment; }
    };
    struct NumberRangeAttribute {
        double Min = 0;
        double Max = 0;
        void ApplyTo(Option& option) const { option.NumberRange = {Min, Max}; }
    };
    struct SortAttribute {
        int Priority = 0;
        void ApplyTo(Option& option) const { option.Sort = Priority; }
    };

    /// With the sender and the property's name.
    using DeveloperOptionsPropertyChanged = Subject<DeveloperOptions&, const std::string&>;
    DeveloperOptionsPropertyChanged PropertyChanged;
    /// Follows PropertyChanged, for listeners that need no sender.
    Subject<const std::string&> InterfacePropertyChangedEventHandler;

    static DeveloperOptions& Current();
    /// Registers the options with the panel.
    static void OnStartup();

    /// Until these hand over the services, the actions that need them only warn.
    static void AddAnalyticsDependencies(Ref<Analytics::AnalyticsManager> analyticsManager);
    static void AddFrameworkLiteDependencies(Ref<ISaveSystem> saveSystem);

    static std::string VersionNumber();
    static int BuildNumber();
    /// Falls back on the service locator's store.
    void RemoveAllSavedData();
    void SendGameStartEvent() const;
    void SendGameCompletedEvent() const;
    void SendGameFailedEvent() const;
    void SendCustomEvent() const;

    void OnPropertyChanged(const std::string& propertyName);

    std::vector<Option> Options() override;

private:
    /// Null, with a warning, when there is none.
    Analytics::AnalyticsManager* ManagerOrWarning() const;

    Ref<Analytics::AnalyticsManager> _analyticsManager;
    Ref<ISaveSystem> _saveSystem;
};

} // namespace Halvik

/*
 * Puts the analytics objects into the container so that the settings, wrappers and manager are
 * wired up together. Order matters: the wrappers are bound first, because the manager's
 * constructor arguments are then fetched back out of the same container by interface.
 */
#include "analytics/analytics_installers.h"

#include "analytics/analytics_initializer.h"
#include "analytics/analytics_wrappers.h"

namespace Halvik::Analytics {

void AnalyticsInstaller::InstallBindings(Container& services) {
    const auto settings = AnalyticsSettings::Instance();
    services.BindShared(settings);
    services.BindNew<IGameAnalyticsWrapper, GameAnalyticsWrapper>();
    services.BindNew<IFacebookWrapper, FacebookWrapper>(settings);
    services.BindNew<ITenjinWrapper, TenjinWrapper>();
    services.BindNew<IAppsflyerWrapper, AppsflyerWrapper>();
    services.BindNew<IFirebaseWrapper, FirebaseWrapper>();

    const AnalyticsManager::Wrappers wrappers{
        .GameAnalytics = services.Get<IGameAnalyticsWrapper>(),
        .Facebook = services.Get<IFacebookWrapper>(),
        .Tenjin = services.Get<ITenjinWrapper>(),
        .Appsflyer = services.Get<IAppsflyerWrapper>(),
        .Firebase = services.Get<IFirebaseWrapper>(),
    };
    services.BindNew<AnalyticsManager>(*settings, wrappers);
}

void AnalyticsMainSceneInstaller::InstallBindings(Container& services) {
    // The search includes inactive objects, so the initialiser is found even if its object is
    // switched off when the scene is installed.
    services.Bind(FindComponent<Bootstrap::AnalyticsInitializer>(Search::IncludeInactive));
}

} // namespace Halvik::Analytics

/*
 * Puts together the scene the game starts in: the installers, a "Bootstrap" object that
 * initialises the game and loads the next scene, and the objects that outlive this one. The splash
 * is built on the way, as the scene loader needs its player.
 */
#include "scenes/startup_scene.h"

#include "analytics/analytics_events.h"
#include "analytics/analytics_initializer.h"
#include "analytics/analytics_installers.h"
#include "analytics/playtime_handler.h"
#include "framework/bootstrap/game_initializer.h"
#include "framework/bootstrap/scene_loader.h"
#include "scenes/content/game_content.h"
#include "scenes/overlay/run_screens.h"
#include "scenes/scenery/splash.h"

namespace Halvik::Vexlings {

void BuildStartUpScene(Scene& scene, const GameContent& content) {
    using namespace Lite::Bootstrap;
    scene.AddInstaller<MainSceneInstaller>();
    scene.AddInstaller<Analytics::AnalyticsMainSceneInstaller>();

    const GameSettings& settings = content.Settings;
    SceneObject& bootstrap = scene.CreateObject("Bootstrap");
    bootstrap.AddComponent<GameInitializer>();
    // The loader gets the clip's player and the two waiting times from the settings. The splash
    // sky named there must exist among the content's skies, since the lookup has no fallback.
    bootstrap.AddComponent<SceneLoader>(SceneLoader::Setup{
        .SplashScreenPlayer = BuildSplash(scene, content.Skies.at(settings.SplashSky)),
        .ForceStartLoadingTime = settings.ForceStartLoadingTime,
        .SceneActivationWaitTimeAfterVideo = settings.SceneActivationWaitTimeAfterVideo,
    });
    bootstrap.AddComponent<Analytics::Bootstrap::AnalyticsInitializer>();
    bootstrap.AddComponent<Analytics::Bootstrap::AnalyticsInitializerWrapper>();

    // These stay for the rest of the game.
    scene.CreateObject("AnalyticsEvents").AddComponent<AnalyticsEvents>();
    scene.CreateObject("Playtime").AddComponent<PlaytimeHandler>();
    // The returned counter is not needed here, because it sees to its own survival across loads.
    BuildCoinCounter(scene);
}

} // namespace Halvik::Vexlings

/*
 * Wires the game together: content first, then services, then scene builders, and last the request
 * for the start-up scene. Everything is bound in the persistent scene's container, and the
 * builders refer to the content bound there instead of copying it.
 */
#include "app/game.h"

#include "analytics/analytics_installers.h"
#include "app/developer_options.h"
#include "app/game_installer.h"
#include "contracts/game.h"
#include "engine/scene/scene_manager.h"
#include "match/progression/stat_manager.h"
#include "scenes/content/game_content.h"
#include "scenes/gameplay_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/startup_scene.h"

namespace Halvik::Vexlings {
namespace {

void InstallServices(Container& services, const GameContent& content) {
    // The loader is built from this recipe when the installer instantiates its template. It refers
    // to the content, which therefore has to be the bound one and not a temporary.
    const auto buildLoader = [&content](SceneObject& object) -> LevelLoader& {
        return object.AddComponent<LevelLoader>(content.TutorialLevels, content.MultiplayerLevels);
    };
    Lite::Bootstrap::GameInstaller installer({
        .Spells = content.Spells,
        .UpgradeData = content.Upgrades,
        .Loader = {"LevelLoader", buildLoader},
        .SaveHashKey = content.Settings.SaveHashKey,
    });
    installer.InstallBindings(services);
    StatSystemInstaller(content.Stats).InstallBindings(services);
    Analytics::AnalyticsInstaller().InstallBindings(services);
}

// Only stores the builders under their indices. Each keeps a reference to the content for the
// scenes it builds later.
void RegisterScenes(SceneManager& scenes, const GameContent& content) {
    scenes.Register(SceneIndex::StartUp, "StartUp", [&content](Scene& scene) { BuildStartUpScene(scene, content); });
    scenes.Register(SceneIndex::MainMenu, "MainMenu", [&content](Scene& scene) { BuildMenuScene(scene, content); });
    scenes.Register(SceneIndex::Gameplay, "Gameplay", [&content](Scene& scene) { BuildGameplayScene(scene, content); });
}

} // namespace

void StartGame() {
    StartGame(GameContent::Load());
}

void StartGame(GameContent content) {
    SceneManager& scenes = SceneManager::Get();
    Container& services = scenes.PersistentScene().Services();
    // Bound first, the content outlives every scene and service that refers to it.
    const GameContent& bound = services.BindNew<const GameContent>(std::move(content));
    SetUpLayers();
    InstallServices(services, bound);
    RegisterScenes(scenes, bound);
    // Subscribed before the load is requested, so the first scene cannot be missed. Once is
    // enough: a second call would add the same options to the panel again.
    scenes.SceneLoaded.SubscribeOnce(services, [](Scene&, LoadSceneMode) { DeveloperOptions::OnStartup(); });
    scenes.Load(SceneIndex::StartUp);
}

} // namespace Halvik::Vexlings

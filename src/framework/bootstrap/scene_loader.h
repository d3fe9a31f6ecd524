#pragma once

#include "contracts/game.h"
#include "engine/platform/video_player.h"
#include "framework/bootstrap/i_loader_config.h"
#include "framework/bootstrap/i_scene_loader.h"
#include "framework/save/i_save_system.h"

namespace Halvik::Lite::Bootstrap {

/// Plays the splash and then starts loading the first real scene: the gameplay scene until the tutorial has been
/// played.
class SceneLoader : public Component, public ISceneLoader {
public:
    struct Setup {
        Ref<IVideoPlayer> SplashScreenPlayer{};
        Engine::LoadSceneMode LoadSceneMode = Engine::LoadSceneMode::Single;
        /// Once the tutorial has been played.
        int SceneToLoad = Vexlings::SceneIndex::MainMenu;
        /// The load starts this late at the latest, even if the video has not ended.
        Seconds ForceStartLoadingTime = 3s;
        Seconds SceneActivationWaitTimeAfterVideo = 1s;
        /// For authoring tools; the game does not read it.
        std::shared_ptr<ILoaderConfig> LoaderConfigContainer{};
    };

    explicit SceneLoader(Setup setup) : _setup(std::move(setup)) {}

    void Inject(Container& services) override;
    void OnFirstFrame() override;

    const Announcements& OnSceneLoadStarted() const override { return _onSceneLoadStarted; }

    /// Only the first call counts.
    void LoadScene(Seconds waitTime);
    void EndReached(IVideoPlayer& player);
    void ForceLoad();
    void NoSplashScreenLoad();

private:
    Setup _setup;
    Ref<ISaveSystem> _saveSystem;
    Announcements _onSceneLoadStarted;
    std::shared_ptr<SceneLoad> _sceneLoader;
    Subscription _forcedLoad;
};

/// Binds the start-up scene's SceneLoader.
class MainSceneInstaller : public Installer {
public:
    void InstallBindings(Container& services) override;
};

} // namespace Halvik::Lite::Bootstrap

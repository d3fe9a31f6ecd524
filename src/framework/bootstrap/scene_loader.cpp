/*
 * Starts loading the first real scene when the splash video ends or a timer runs out, whichever
 * comes first. Both routes meet in LoadScene, which reads the save system, so Inject has to run
 * before it.
 */
#include "framework/bootstrap/scene_loader.h"

namespace Halvik::Lite::Bootstrap {
namespace {

constexpr Seconds WaitWithoutSplash = 0.05s;

} // namespace

void SceneLoader::Inject(Container& services) {
    _saveSystem = services.Get<ISaveSystem>();
}

void SceneLoader::OnFirstFrame() {
    _forcedLoad = After(_setup.ForceStartLoadingTime, [this] { ForceLoad(); });
    _setup.SplashScreenPlayer->Ended().Subscribe(*this, [this](IVideoPlayer& player) { EndReached(player); });
    _setup.SplashScreenPlayer->Play();
}

void SceneLoader::LoadScene(Seconds waitTime) {
    // The video's end can still arrive after the timer has fired, and must not start a second
    // load.
    if (_sceneLoader)
        return;
    _forcedLoad.Cancel();
    if (!_saveSystem->GetValue(Vexlings::Game::TutorialPlayedKey, false))
        _setup.SceneToLoad = Vexlings::SceneIndex::Gameplay;

    _sceneLoader = SceneManager::Get().Load(_setup.SceneToLoad, _setup.LoadSceneMode);
    // Held back before the load is announced, so that a listener's permission is not overwritten.
    _sceneLoader->AllowActivation = false;
    if (_setup.LoadSceneMode == LoadSceneMode::Additive)
        _sceneLoader->Completed.Subscribe(*this, [this] { SceneManager::Get().SetActiveScene(_setup.SceneToLoad); });
    _onSceneLoadStarted.Emit(_sceneLoader, waitTime);
}

void SceneLoader::EndReached(IVideoPlayer& /*player*/) {
    LoadScene(_setup.SceneActivationWaitTimeAfterVideo);
}

void SceneLoader::ForceLoad() {
    LoadScene(_setup.SceneActivationWaitTimeAfterVideo);
}

void SceneLoader::NoSplashScreenLoad() {
    LoadScene(WaitWithoutSplash);
}

void MainSceneInstaller::InstallBindings(Container& services) {
    services.Bind<ISceneLoader>(FindComponent<SceneLoader>(Search::IncludeInactive));
}

} // namespace Halvik::Lite::Bootstrap

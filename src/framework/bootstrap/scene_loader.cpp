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
    if (_load)
        return;
    _forcedLoad.Cancel();
    if (!_saveSystem->GetValue(Vexlings::Game::TutorialPlayedKey, false))
        _setup.SceneToLoad = Vexlings::SceneIndex::Gameplay;

    _load = SceneManager::Get().Load(_setup.SceneToLoad, _setup.Mode);
    _load->AllowActivation = false;
    if (_setup.Mode == LoadSceneMode::Additive)
        _load->Completed.Subscribe(*this, [this] { SceneManager::Get().SetActiveScene(_setup.SceneToLoad); });
    _onSceneLoadStarted.Emit(_load, waitTime);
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

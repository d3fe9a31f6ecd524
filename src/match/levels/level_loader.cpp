/*
 * Keeps track of the level that is due and loads scenes around it. The first scene after the
 * splash makes CheckTutorial read the saved progress; from then on _tutorialPlayed decides what
 * GenerateMap spawns and where MoveToNextScene leads. Level indices are brought into range before
 * they are stored in the fields, because SpawnMap looks them up directly.
 */
#include "match/levels/level_loader.h"

#include "analytics/analytics_events.h"
#include "contracts/game.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/scene_manager.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

int LevelCount(const WorldData& world) {
    return static_cast<int>(world.LevelsInWorld.size());
}

// Of five levels, index 7 gives 4 and index -1 gives 0. The lower bound is applied last, so an
// empty world gives 0 rather than -1, and at() in SpawnMap then throws.
int NearestLevel(const WorldData& world, int index) {
    return std::max(std::min(index, LevelCount(world) - 1), 0);
}

void SpawnMap(const WorldData& world, int index) {
    const LevelData& level = world.LevelsInWorld.at(static_cast<std::size_t>(index));
    level.LevelTemplate.Instantiate({.Position = level.Position});
}

} // namespace

void LevelLoader::Inject(Container& services) {
    Construct(services.Get<ISaveSystem>());
}

void LevelLoader::Construct(Ref<ISaveSystem> saveSystem) {
    _saveSystem = std::move(saveSystem);
    _sceneLoaded =
        SceneManager::Get().SceneLoaded.Subscribe(*this, [this](Scene& scene, LoadSceneMode) { CheckTutorial(scene); });
}

void LevelLoader::OnCreate() {
    Object().KeepAcrossLoads();
}

void LevelLoader::OnUpdate() {
    // Leaving the splash this way would keep analytics from ever starting.
    if (Input::Get().KeyPressed(Key::S) && SceneManager::Get().ActiveScene().BuildIndex() != SceneIndex::StartUp)
        LoadMultiplayerLevel();
}

void LevelLoader::CheckTutorial(const Scene& scene) {
    // The subscription stays in place through the splash, so the save is read at the first scene
    // that follows it.
    if (scene.BuildIndex() == SceneIndex::StartUp)
        return;
    // Once is enough: later progress is kept in the fields, which are written to the save as they
    // change.
    _sceneLoaded.Cancel();
    _tutorialPlayed = _saveSystem->GetValue(Game::TutorialPlayedKey, false);
    if (_tutorialPlayed)
        return;

    const int stored = _saveSystem->GetValue(Game::TutorialLevelIndex, 0);
    _tutorialIndex = NearestLevel(*_tutorialLevels, stored);
    if (_tutorialIndex != stored)
        Log::Warning("There is no tutorial level {}; going on with level {}", stored, _tutorialIndex);
}

void LevelLoader::GenerateMap() const {
    // The index from LoadMultiplayerLevel counts only once the tutorial has been played.
    if (_tutorialPlayed)
        SpawnMap(*_multiplayerLevels, _currentIndex);
    else
        SpawnMap(*_tutorialLevels, _tutorialIndex);
}

void LevelLoader::MoveToNextScene() {
    if (_tutorialPlayed)
        LoadMainMenu();
    else
        TutorialLevelComplete();
}

void LevelLoader::TutorialLevelComplete() {
    AnalyticsEvents::FTUELevelCompleted(_tutorialIndex);
    // The save gets the level to play next, while analytics got the one just finished. With three
    // levels, finishing index 2 stores 3, which ends the tutorial.
    _saveSystem->TrySetValue(Game::TutorialLevelIndex, ++_tutorialIndex);
    if (_tutorialIndex < LevelCount(*_tutorialLevels)) {
        LoadGameScene();
        return;
    }
    _tutorialPlayed = true;
    _saveSystem->TrySetValue(Game::TutorialPlayedKey, true);
    LoadMainMenu();
}

void LevelLoader::LoadMainMenu() {
    SceneManager::Get().Load(SceneIndex::MainMenu);
}

void LevelLoader::LoadGameScene() {
    SceneManager::Get().Load(SceneIndex::Gameplay);
}

void LevelLoader::LoadMultiplayerLevel() {
    LoadMultiplayerLevel(Random().Next(LevelCount(*_multiplayerLevels)));
}

void LevelLoader::LoadMultiplayerLevel(int index) {
    // Set ahead of the load, since GenerateMap reads it when the new scene asks for its level.
    _currentIndex = NearestLevel(*_multiplayerLevels, index);
    LoadGameScene();
}

} // namespace Halvik::Vexlings

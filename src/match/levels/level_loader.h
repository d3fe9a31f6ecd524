#pragma once

#include "framework/save/i_save_system.h"
#include "match/data/world_data.h"

namespace Halvik::Vexlings {

/// Decides which level the gameplay scene shows and which scene follows a match: the tutorial levels in order, and then
/// the main menu and random multiplayer levels. It outlives the scenes and keeps the tutorial's progress in the save.
class LevelLoader : public Component {
public:
    LevelLoader(std::shared_ptr<const WorldData> tutorialLevels, std::shared_ptr<const WorldData> multiplayerLevels)
        : _tutorialLevels(std::move(tutorialLevels)), _multiplayerLevels(std::move(multiplayerLevels)) {}

    void Construct(Ref<ISaveSystem> saveSystem);
    void Inject(Container& services) override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Of the chosen multiplayer level.
    int CurrentIndex() const { return _currentIndex; }

    /// Puts the level that is due into the active scene.
    void GenerateMap() const;
    /// For the button of the result screens.
    void MoveToNextScene();
    void TutorialLevelComplete();

    void LoadMainMenu();
    void LoadGameScene();
    /// A random one.
    void LoadMultiplayerLevel();
    void LoadMultiplayerLevel(int index);

private:
    void CheckTutorial(const Scene& scene);

    std::shared_ptr<const WorldData> _tutorialLevels;
    std::shared_ptr<const WorldData> _multiplayerLevels;
    Ref<ISaveSystem> _saveSystem;
    Subscription _sceneLoaded;
    bool _tutorialPlayed = false;
    int _tutorialIndex = 0;
    int _currentIndex = 0;
};

} // namespace Halvik::Vexlings

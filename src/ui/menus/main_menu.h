#pragma once

#include "engine/ui/button.h"
#include "framework/save/i_save_system.h"

namespace Halvik::Vexlings {

class BattleDeckMenu;
class LevelLoader;
class MatchSettings;
class RewardClaimScreen;
class RunHandler;

/// Turns the menu's pages, starts matches, and offers the chest that the last match earned.
class MainMenu : public Component {
public:
    struct Setup {
        Ref<SceneObject> TitleMenu;
        Ref<SceneObject> PlayerSelection;
        Ref<Vexlings::BattleDeckMenu> BattleDeckMenu;
        Ref<Button> BackButton;
        Ref<Vexlings::RewardClaimScreen> RewardClaimScreen;
        /// Not used: the level loader chooses the scene.
        int SceneToLoad = 0;
    };

    explicit MainMenu(Setup setup) : _setup(std::move(setup)) {}

    void GoToMainMenu() { ShowPage(*_setup.TitleMenu); }
    void DisplayPlayerSelection() { ShowPage(*_setup.PlayerSelection); }
    void DisplayBattleDeck();
    /// Starts a match: n humans sharing the device, or for -n one human and n - 1 computer characters.
    void AmountOfPlayers(int number);
    void ShowRewardScreen(int placement);

    void Inject(Container& services) override;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ShowPage(const SceneObject& page);

    Setup _setup;
    Ref<MatchSettings> _matchSettings;
    Ref<RunHandler> _runHandler;
    Ref<LevelLoader> _levelLoader;
    Ref<ISaveSystem> _saveSystem;
};

} // namespace Halvik::Vexlings

/*
 * Switches between the title, player selection and battle deck pages, starts matches, and offers a
 * chest when the run handler reports a reward. The save keeps the index of the next chest, which
 * moves on by one at each claim. A claim leads to the battle deck page, where the rewards are
 * added.
 */
#include "ui/menus/main_menu.h"

#include "analytics/analytics_events.h"
#include "contracts/game.h"
#include "match/flow/match_settings.h"
#include "match/flow/run_handler.h"
#include "match/levels/level_loader.h"
#include "ui/menus/battle_deck_menu.h"
#include "ui/menus/reward_claim_screen.h"

#include <limits>

namespace Halvik::Vexlings {
namespace {

/// A stored index is kept between 0 and this, so that a damaged one still counts on from where it is put.
constexpr int LastChestIndex = std::numeric_limits<int>::max() - 1;

} // namespace

void MainMenu::Inject(Container& services) {
    _matchSettings = services.Get<MatchSettings>();
    _runHandler = services.Get<RunHandler>();
    _levelLoader = services.Get<LevelLoader>();
    _saveSystem = services.Get<ISaveSystem>();
}

void MainMenu::OnCreate() {
    _setup.BackButton->Clicked.Subscribe(*this, [this] { GoToMainMenu(); });
}

void MainMenu::OnFirstFrame() {
    GoToMainMenu();
    int placement = 0;
    // Places after the third have no chest, so a fourth place leaves the reward screen hidden.
    if (_runHandler->HasReward(placement) && placement <= RewardClaimScreen::PlacesWithChest)
        ShowRewardScreen(placement);
    else
        _setup.RewardClaimScreen->Object().SetActive(false);
}

void MainMenu::DisplayBattleDeck() {
    ShowPage(_setup.BattleDeckMenu->Object());
}

void MainMenu::AmountOfPlayers(int number) {
    // Reports true for humans sharing the device and false for a negative number: -4 means one
    // human and three computer characters.
    AnalyticsEvents::GameModeStarted(number > 0);
    _matchSettings->SetNumberOfPlayers(number);
    _levelLoader->LoadMultiplayerLevel();
}

void MainMenu::ShowRewardScreen(int placement) {
    // A stored -3 becomes 0, and the claim then saves 1. The upper limit is one below the largest
    // int, so that index + 1 cannot overflow.
    const int index = Clamp(_saveSystem->GetValue(Game::ChestIndexKey, 0), 0, LastChestIndex);
    const auto claim = [this, index, placement](const std::vector<ShardReward>& rewards) {
        AnalyticsEvents::OnChestAcquired(index, placement);
        _saveSystem->TrySetValue(Game::ChestIndexKey, index + 1);
        DisplayBattleDeck();
        _setup.RewardClaimScreen->Object().SetActive(false);
        _setup.BattleDeckMenu->AddRewards(rewards);
    };
    _setup.RewardClaimScreen->Object().SetActive(true);
    _setup.RewardClaimScreen->InitScreen(placement, index, WhileAlive(claim));
    // Hides the title without going through ShowPage, so the back button stays hidden, as
    // GoToMainMenu left it in OnFirstFrame.
    _setup.TitleMenu->SetActive(false);
}

// Pages are told apart by address, so the argument must be one of these three objects, or all of
// them are hidden. The back button comes last because it depends on the title's new state.
void MainMenu::ShowPage(const SceneObject& page) {
    for (SceneObject* each : {&*_setup.TitleMenu, &*_setup.PlayerSelection, &_setup.BattleDeckMenu->Object()})
        each->SetActive(each == &page);
    _setup.BackButton->Object().SetActive(!_setup.TitleMenu->ActiveSelf());
}

} // namespace Halvik::Vexlings

/*
 * Shows, hides and fills the widgets of the match overlay as it is told. OnCreate already reaches
 * for the joystick, so Inject has to come first; after it the result screens, label, skip button
 * and joystick are all hidden. Both match results run through OpenResult, then give their screen a
 * callback made by NextScene.
 */
#include "ui/hud/gameplay_ui_controller.h"

#include "contracts/messages.h"
#include "engine/input/input.h"
#include "engine/ui/touch_joystick.h"
#include "match/flow/player_profile.h"
#include "match/levels/level_loader.h"
#include "ui/hud/color_code.h"
#include "ui/hud/skill_button_bar.h"

#include <fmt/core.h>

namespace Halvik::Vexlings {
namespace {

/// From here down the seconds are red.
constexpr int UrgentSeconds = 3;

} // namespace

void GameplayUIController::Inject(Container& services) {
    _joystick = services.Get<TouchJoystick>();
    _skillButtonBar = services.Get<SkillButtonBar>();
    _levelLoader = services.Get<LevelLoader>();
    _messageBroker = services.Get<MessageBroker>();
}

void GameplayUIController::OnCreate() {
    Input::Get().SetTouchesActAsPointer(true);
    _setup.Winner->Object().SetActive(false);
    _setup.Loser->Object().SetActive(false);
    _setup.Title->Object().SetActive(false);
    ShowSkip(false);
    ShowControlElements(false);
}

void GameplayUIController::ShowControlElements(bool show) {
    _joystick->Object().SetActive(show);
}

void GameplayUIController::ShowSkip(bool show) {
    _setup.Skip->Object().SetActive(show);
}

void GameplayUIController::SetSkipButton(Callback callback) {
    _setup.Skip->Clicked.Subscribe(*this, std::move(callback));
}

void GameplayUIController::SetTimer(int time, const PlayerProfile& profile) {
    const std::string name =
        fmt::format("<color=#{0}>{1}</color=#{0}>", ColorCode(profile.Color()), profile.PlayerName());
    // The phrase follows the name directly, so the human's begins with a comma.
    const char* phrase = profile.IsBot() ? " OPPONENT'S turn\n " : ", YOUR turn!\n ";
    const std::string seconds =
        time > UrgentSeconds ? fmt::format("{}s", time) : fmt::format("<color=red>{}s</color>", time);
    // Zero still counts as a visible time and reads 0s in red; -1 hides the label.
    _setup.Title->Object().SetActive(time >= 0);
    _setup.Title->SetText(name + phrase + seconds);
}

void GameplayUIController::SetUpcomingRound(const std::string& /*name*/, Color /*color*/) {
    _screenClicked = EveryFrame([this] {
        if (!Input::Get().PointerPressed())
            return;
        // Cancelled before publishing, so one tap gives one message. The other way round, a
        // listener that asked for the next round at once would have its new wait cancelled here.
        _screenClicked.Cancel();
        _messageBroker->Publish(OnPlayerReady{});
    });
}

void GameplayUIController::DisplayMatchWinner(const std::string& name, Color c) {
    OpenResult(*_setup.Winner);
    _setup.Winner->DisplayWinner(name, c, NextScene());
}

void GameplayUIController::DisplayMatchLost(int playersRemaining) {
    OpenResult(*_setup.Loser);
    _setup.Loser->SetPlacement(playersRemaining);
    _setup.Loser->DisplayLost(NextScene());
}

void GameplayUIController::OpenResult(Component& screen) {
    ShowSkip(false);
    _setup.Title->Object().SetActive(false);
    screen.Object().SetActive(true);
}

Callback GameplayUIController::NextScene() const {
    // The loader itself is captured instead of this controller, so the button's callback does not
    // depend on the controller.
    return [loader = _levelLoader] { loader->MoveToNextScene(); };
}

} // namespace Halvik::Vexlings

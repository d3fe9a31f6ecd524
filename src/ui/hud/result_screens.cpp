/*
 * Fills in the result texts and rewires the button. Old listeners go before the new one is added,
 * so showing a screen twice does not run two callbacks on one click.
 */
#include "ui/hud/result_screens.h"

#include "ui/hud/color_code.h"

#include <fmt/core.h>

namespace Halvik::Vexlings {

void MatchWinnerScreen::DisplayWinner(const std::string& name, Color winnerColor, Callback callback) {
    _winnerText->SetText(fmt::format("<#{}>{}</color> wins!", ColorCode(winnerColor), name));
    _reset->Clicked.RemoveAllListeners();
    _reset->Clicked.Subscribe(*this, std::move(callback));
}

void MatchLostScreen::SetPlacement(int playersRemaining) {
    // The place is one more than the players remaining: 1 gives 2nd, 3 gives 4th.
    switch (playersRemaining) {
    case 0: _placement->SetText("1st???"); break;
    case 1: _placement->SetText("2nd"); break;
    case 2: _placement->SetText("3rd"); break;
    default: _placement->SetText(fmt::format("{}th", playersRemaining + 1));
    }
}

void MatchLostScreen::DisplayLost(Callback callback) {
    _reset->Clicked.RemoveAllListeners();
    _reset->Clicked.Subscribe(*this, std::move(callback));
}

} // namespace Halvik::Vexlings

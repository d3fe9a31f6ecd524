/*
 * Passes on presses of the reset button, and pops up the record panel in place of the current room
 * and best labels.
 */
#include "ui/menus/run_failed_screen.h"

#include <fmt/core.h>

namespace Halvik::Vexlings {
namespace {

constexpr Seconds PopInTime = 0.5s;

} // namespace

void RunFailedScreen::RegisterRunFailedButton(Callback callback) {
    // Adds to earlier listeners without replacing them, so registering twice runs both callbacks.
    _setup.ResetRun->Clicked.Subscribe(*this, std::move(callback));
}

void RunFailedScreen::DisplayRecordScreen() {
    _setup.RecordScreen->SetActive(true);
    _setup.CurrentBest->Object().SetActive(false);
    _setup.CurrentRoom->Object().SetActive(false);
    Tweens::ScaleFrom(*_setup.RecordScreen, Vector3::Zero, PopInTime);
    _setup.OldRecord->SetText(fmt::format("\nWorld {}\nRoom {}", _recordWorld, _recordLevel));
}

} // namespace Halvik::Vexlings

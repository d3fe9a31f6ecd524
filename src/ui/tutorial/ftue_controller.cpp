/*
 * Runs the steps in list order through timers. Init gives each step its index, which comes back
 * with its report; the controller then hides that step after the linger time and starts the next
 * after the delay the report asked for.
 */
#include "ui/tutorial/ftue_controller.h"

namespace Halvik::Vexlings {
namespace {

constexpr Seconds StartDelay = 2s;
/// How long a step stays in view after it is done.
constexpr Seconds LingerTime = 0.25s;

} // namespace

void FTUEController::OnFirstFrame() {
    After(StartDelay, [this] { Begin(); });
}

void FTUEController::Begin() {
    int index = 0;
    for (const auto& step : _ftueElements)
        step->Init(index++, WhileAlive([this](int i, Seconds delay) { StepComplete(i, delay); }));
    StartCurrentStep();
}

void FTUEController::StartCurrentStep() const {
    FTUEElement& step = *_ftueElements.at(_currentFTUEStep);
    step.Object().SetActive(true);
    step.Activate();
}

void FTUEController::StepComplete(int i, Seconds nextStepDelay) {
    After(LingerTime, [=, this] {
        // If step 0 reports twice, the first report moves the count to 1, so the second finds 0 !=
        // 1 and is dropped.
        if (i != _currentFTUEStep)
            return;
        _ftueElements.at(i)->Object().SetActive(false);
        if (++_currentFTUEStep < std::ssize(_ftueElements))
            After(nextStepDelay, [this] { StartCurrentStep(); });
    });
}

} // namespace Halvik::Vexlings

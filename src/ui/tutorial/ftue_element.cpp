/*
 * Links a step to the callback handed over in Init; until there is one, OnComplete does nothing.
 */
#include "ui/tutorial/ftue_element.h"

#include "engine/input/input.h"

namespace Halvik::Vexlings {

void FTUEElement::Init(int index, CompletionCallback callback) {
    _ftueIndex = index;
    _onComplete = std::move(callback);
}

void FTUEElement::OnComplete() const {
    if (_onComplete)
        _onComplete(_ftueIndex, _timeToNextStep);
}

void FTUEElement::CompleteOnTap() {
    _waitForClick = EveryFrame([this] {
        if (!Input::Get().PointerPressed())
            return;
        // Stopped first, so further taps cannot report the step again.
        StopWaitingForTap();
        OnComplete();
    });
}

} // namespace Halvik::Vexlings

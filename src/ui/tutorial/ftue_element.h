#pragma once

#include "engine/scene/component.h"

namespace Halvik::Vexlings {

/// One step of a tutorial: it shows something, waits for one thing to happen and reports that. Its object is what the
/// player sees of it, and starts hidden.
class FTUEElement : public Component {
public:
    using CompletionCallback = std::function<void(int index, Seconds nextStepDelay)>;

    void Init(int index, CompletionCallback callback);
    /// Starts the step, once its object has been shown.
    virtual void Activate() {}
    void OnComplete() const;

protected:
    explicit FTUEElement(Seconds timeToNextStep = 2s) : _timeToNextStep(timeToNextStep) {}

    /// From the next frame on, the first tap anywhere completes the step.
    void CompleteOnTap();
    void StopWaitingForTap() { _waitForClick.Cancel(); }

private:
    CompletionCallback _onComplete;
    int _ftueIndex = 0;
    Seconds _timeToNextStep;
    ScopedSubscription _waitForClick;
};

} // namespace Halvik::Vexlings

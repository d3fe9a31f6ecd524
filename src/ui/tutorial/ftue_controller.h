#pragma once

#include "ui/tutorial/ftue_element.h"

namespace Halvik::Vexlings {

/// Plays a chain of first-time tutorial steps, one at a time, beginning shortly after its first frame.
class FTUEController : public Component {
public:
    /// At least one step, in playing order.
    explicit FTUEController(std::vector<Ref<FTUEElement>> steps) : _ftueElements(std::move(steps)) {}

    void OnFirstFrame() override;

    /// Late and repeated reports are dropped.
    void StepComplete(int i, Seconds nextStepDelay);

private:
    void Begin();
    void StartCurrentStep() const;

    std::vector<Ref<FTUEElement>> _ftueElements;
    int _currentFTUEStep = 0;
};

} // namespace Halvik::Vexlings

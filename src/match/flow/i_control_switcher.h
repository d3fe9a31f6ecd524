#pragma once

#include "engine/reactive/subscription.h"

namespace Halvik::Vexlings {

/// How a character is given its turn and has it taken away.
class IControlSwitcher {
public:
    virtual ~IControlSwitcher() = default;

    virtual void SetTurnIndicator() {}
    /// The callback ends the turn.
    virtual void GainControl(const Callback& /*callback*/) {}
    virtual void LoseControl() {}
};

} // namespace Halvik::Vexlings

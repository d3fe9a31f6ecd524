#pragma once

#include "ui/tutorial/ftue_element.h"

namespace Halvik::Vexlings {

/// Shows its content for a time, or until a tap if that comes first.
class FTUEMessage : public FTUEElement {
public:
    /// With a negative time, a message that a tap continues waits for that tap however long it takes.
    explicit FTUEMessage(Seconds showFor = 4s, bool clickToContinue = true)
        : _showFor(showFor), _clickToContinue(clickToContinue) {}

    void Activate() override;

private:
    Seconds _showFor;
    bool _clickToContinue;
};

} // namespace Halvik::Vexlings

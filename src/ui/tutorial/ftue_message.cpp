/*
 * Ends a message by tap, by timer, or by whichever comes first.
 */
#include "ui/tutorial/ftue_message.h"

#include <algorithm>

namespace Halvik::Vexlings {

void FTUEMessage::Activate() {
    if (_clickToContinue && _showFor != 0s)
        CompleteOnTap();
    if (_clickToContinue && _showFor < 0s)
        return;
    // A negative time gets here only when tapping is off, and is raised to 0.
    After(std::max<Seconds>(_showFor, 0s), [this] {
        StopWaitingForTap();
        OnComplete();
    });
}

} // namespace Halvik::Vexlings

/*
 * Recolours a dot's two sprites from the colours stored at construction, not from the current
 * ones, so repeated fading does not add up.
 */
#include "combat/aiming/trajectory_dot.h"

namespace Halvik::Vexlings {

void TrajectoryDot::DotState(Vexlings::DotState dotState) {
    constexpr float InactiveAlpha = 0.25f;
    const auto faded = [dotState](Color own) {
        return dotState == DotState::InActive ? own.WithAlpha(InactiveAlpha) : own;
    };
    _innerDot->SetColor(dotState == DotState::Cancelling ? Color::Red : faded(_innerDotOrigColor));
    _outerDot->SetColor(faded(_outerDotOrigColor));
}

} // namespace Halvik::Vexlings

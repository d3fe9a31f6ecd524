/*
 * Subscribes to the start of touches and logs each one, with a second line for those inside the
 * area.
 */
#include "combat/aiming/aim_visual.h"

#include "engine/log/log.h"

namespace Halvik::Vexlings {

void AimVisual::Construct(Ref<InputSystem::InputSystem> inputSystem) {
    // An exception from subscribing ends in the log and goes no further, so the caller does not
    // learn that touches will not arrive.
    try {
        inputSystem->OnTouchStartEvent().Subscribe(*this, [this](const Touch& touch) { OnTouchStart(touch); });
        Log::Info("Intialized");
    } catch (const std::exception& error) {
        Log::Info("<color=red>ERROR : InputSystem is not injected </color>{}", error.what());
    }
}

void AimVisual::OnTouchStart(const Touch& touch) const {
    Log::Info("Touch started!");
    if (_area->LocalRect().Contains(touch.Position))
        Log::Info("Touch inside!");
}

} // namespace Halvik::Vexlings

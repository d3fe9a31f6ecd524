/*
 * The room's start switches on just the finger; an aim switches off the whole object, finger
 * included.
 */
#include "ui/hud/hide_on_aim.h"

#include "contracts/messages.h"

namespace Halvik::Vexlings {

void HideOnAim::OnFirstFrame() {
    _messageBroker->Subscribe<OnRoomStart>(*this, [this] { _finger->SetActive(true); });
    _messageBroker->Subscribe<OnStartAim>(*this, [this] { Object().SetActive(false); });
}

} // namespace Halvik::Vexlings

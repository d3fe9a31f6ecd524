/*
 * A press flips the flag, emits and redraws; SetState sets the flag and redraws without emitting.
 */
#include "ui/hud/ninja_rope_button.h"

namespace Halvik::Vexlings {

void NinjaRopeButton::OnFirstFrame() {
    _setup.Button->Clicked.Subscribe(*this, [this] { ButtonPressed(); });
}

void NinjaRopeButton::ButtonPressed() {
    _ninjaRopeActive = !_ninjaRopeActive;
    // Subscribers hear of it after the flip and before the drawing, so one that calls SetState
    // decides the picture.
    _onButtonPress.Emit();
    SetGraphic();
}

void NinjaRopeButton::SetGraphic() {
    _setup.ButtonGraphic->SetSprite(_ninjaRopeActive ? _setup.ActiveButton : _setup.InactiveButton);
}

Subscription NinjaRopeButton::SetCallback(const Owner& owner, Callback callback) {
    _setup.Button->SetInteractable(true);
    return _onButtonPress.Subscribe(owner, std::move(callback));
}

void NinjaRopeButton::SetState(bool active) {
    _ninjaRopeActive = active;
    SetGraphic();
}

} // namespace Halvik::Vexlings

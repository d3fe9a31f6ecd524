#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Halvik::Vexlings {

/// An on-screen switch for the rope, apart from the cards.
class NinjaRopeButton : public Component {
public:
    struct Setup {
        Ref<Engine::Button> Button;
        Ref<Image> ButtonGraphic;
        Sprite InactiveButton;
        Sprite ActiveButton;
    };

    explicit NinjaRopeButton(Setup setup) : _setup(std::move(setup)) {}

    void OnFirstFrame() override;

    Ref<Image> ButtonGraphic() const { return _setup.ButtonGraphic; }
    void ButtonPressed();
    void SetGraphic();
    /// Also makes the button take presses.
    Subscription SetCallback(const Owner& owner, Callback callback);
    void RemoveCallback(Subscription callback) { callback.Cancel(); }
    void SetState(bool active);
    void Disable() { _setup.Button->SetInteractable(false); }

private:
    Setup _setup;
    Subject<> _onButtonPress;
    bool _ninjaRopeActive = false;
};

} // namespace Halvik::Vexlings

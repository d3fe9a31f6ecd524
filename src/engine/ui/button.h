#pragma once

#include "engine/reactive/subject.h"
#include "engine/ui/pointer_handler.h"

namespace Halvik::Engine {

/// Makes its object's area clickable. The pictures and labels on and below the object sink and darken under the
/// finger, spring back when it lifts, and are dimmed while the button is not interactable.
class Button : public PointerHandler {
public:
    /// When a finger that came down on the button lifts inside it.
    Subject<> Clicked;

    /// A button that is not interactable still keeps presses from what lies beneath it.
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void Restyle(Look& look) const override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void OnPointerDown(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;

    bool _interactable = true;
    bool _pressed = false;
    /// 0 at rest and 1 pressed down; the spring overshoots both.
    float _depth = 0;
    float _depthSpeed = 0;
};

} // namespace Halvik::Engine

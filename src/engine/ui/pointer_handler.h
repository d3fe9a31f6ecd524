#pragma once

#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace Halvik::Engine {

/// A widget on a screen canvas that takes presses. It follows the first finger that comes down on it, wherever that
/// goes, and ignores others meanwhile. Different handlers follow different fingers at once.
class PointerHandler : public Widget {
public:
    /// Whether it follows a finger. False from the moment that finger lifts.
    bool IsHeld() const { return _finger.has_value(); }

    bool Catches(Vector2 point) const override { return Contains(point); }
    /// Lets go of the finger, as a cancelled touch.
    void OnDisable() override;

    /// For the runtime: hands this frame's touches to the handlers.
    static void DeliverTouches();

protected:
    virtual void OnPointerDown(const Touch& /*touch*/) {}
    /// In every later frame until the finger lifts, whether it has moved or not.
    virtual void OnDrag(const Touch& /*touch*/) {}
    /// Exactly once for every press. The phase tells a lifted finger from a cancelled one.
    virtual void OnPointerUp(const Touch& /*touch*/) {}

private:
    void Receive(const Touch& touch);

    /// As it was last seen.
    std::optional<Touch> _finger;
};

/// Whether a press at that screen point would be caught by a handler or a blocking image.
bool IsOverOverlay(Vector2 point);
/// The same for the primary pointer.
bool IsPointerOverOverlay();

} // namespace Halvik::Engine

/*
 * Routes touches to handlers. A finger's first touch picks the handler under it, the map remembers
 * that choice for its later touches, and each handler then turns them into down, drag and up
 * calls.
 */
#include "engine/ui/pointer_handler.h"

#include "engine/runtime_local.h"
#include "engine/ui/canvas.h"

#include <map>

namespace Halvik::Engine {
namespace {

struct PressedHandlers {
    std::map<int, Ref<PointerHandler>> ByFinger;
};

Ref<PointerHandler> FreeHandlerAt(Vector2 point) {
    const Ref<Widget> topmost = Canvas::TopmostAt(point);
    const Ref<PointerHandler> handler = topmost ? topmost->GetComponent<PointerHandler>() : nullptr;
    // When the handler is already held, the new finger is stored with none, and does nothing until
    // it comes down again.
    return handler && !handler->IsHeld() ? handler : nullptr;
}

} // namespace

void PointerHandler::DeliverTouches() {
    auto& pressed = RuntimeLocal<PressedHandlers>().ByFinger;
    for (const Touch& touch : Input::Get().Touches()) {
        if (touch.Phase == TouchPhase::Began)
            pressed[touch.FingerId] = FreeHandlerAt(touch.Position);
        if (const Ref<PointerHandler> handler = pressed[touch.FingerId]) {
            handler->EnsureStarted();
            Guarded(*handler->Life(), [&] { handler->Receive(touch); });
        }
    }
}

void PointerHandler::Receive(const Touch& touch) {
    const bool begins = touch.Phase == TouchPhase::Began;
    const bool followed = _finger && _finger->FingerId == touch.FingerId;
    if (!IsRunning() || !(begins || followed))
        return;

    // Set before the hooks run: a handler disabled in its down hook still gets its cancelling up,
    // and one disabled in its up hook gets no second.
    _finger = touch.IsDown() ? std::optional(touch) : std::nullopt;
    if (begins)
        OnPointerDown(touch);
    else if (touch.IsDown())
        OnDrag(touch);
    else
        OnPointerUp(touch);
}

void PointerHandler::OnDisable() {
    if (!_finger)
        return;
    const Touch cancelled{_finger->FingerId, _finger->Position, TouchPhase::Cancelled};
    // Cleared first, so that IsHeld is already false in the hook and later touches of this finger
    // are ignored.
    _finger.reset();
    OnPointerUp(cancelled);
}

bool IsOverOverlay(Vector2 point) {
    return static_cast<bool>(Canvas::TopmostAt(point));
}

bool IsPointerOverOverlay() {
    return IsOverOverlay(Input::Get().PointerPosition());
}

} // namespace Halvik::Engine

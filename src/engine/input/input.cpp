#include "engine/input/input.h"

#include "engine/runtime_local.h"

#include <algorithm>
#include <utility>

namespace Halvik::Engine {

using Kind = PointerEvent::Kind;

Input& Input::Get() {
    return RuntimeLocal<Input>();
}

void Input::BeginFrame() {
    _keys = std::exchange(_waitingKeys, {});
    _pointerPressed = _pointerReleased = false;
    std::erase_if(_touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : _touches)
        touch.Phase = TouchPhase::Stationary;

    while (!_waiting.empty() && Apply(_waiting.front())) {
        TrackPointer(_waiting.front());
        _waiting.pop_front();
    }
}

bool Input::Apply(const PointerEvent& event) {
    const auto touch = std::ranges::find(_touches, event.Finger, &Touch::FingerId);
    if (touch == _touches.end()) {
        if (event.What == Kind::Down)
            _touches.push_back({event.Finger, event.Position, TouchPhase::Began});
        return true;
    }

    const bool lifts = event.What == Kind::Up || event.What == Kind::Cancel;
    const bool keepsMoving = !lifts && touch->Phase == TouchPhase::Moved;
    if (touch->Phase != TouchPhase::Stationary && !keepsMoving)
        return false;

    touch->Position = event.Position;
    touch->Phase = !lifts ? TouchPhase::Moved : event.What == Kind::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
    return true;
}

void Input::TrackPointer(const PointerEvent& event) {
    if (!event.FromMouse && !_touchesActAsPointer)
        return;
    if (event.What == Kind::Down && !_pointerFinger) {
        _pointerFinger = event.Finger;
        _pointerPressed = true;
    }
    if (_pointerFinger == event.Finger || (event.FromMouse && !_pointerFinger))
        _pointerPosition = event.Position;
    if (_pointerFinger == event.Finger && (event.What == Kind::Up || event.What == Kind::Cancel)) {
        _pointerFinger.reset();
        _pointerReleased = true;
    }
}

bool Input::HasKeyEvent(Key key, bool down) const {
    return std::ranges::any_of(_keys, [&](const KeyEvent& event) { return event.Which == key && event.Down == down; });
}

} // namespace Halvik::Engine

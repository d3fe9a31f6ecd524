#pragma once

#include "engine/input/input_source.h"

#include <deque>
#include <optional>

namespace Halvik::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int FingerId = 0;
    Vector2 Position{};
    TouchPhase Phase = TouchPhase::Began;

    bool IsDown() const { return Phase != TouchPhase::Ended && Phase != TouchPhase::Cancelled; }
};

/// The fingers and keys as they stand in this frame. A finger goes through one phase per frame, so a tap shorter than
/// a frame still begins in one frame and ends in the next.
class Input {
public:
    static Input& Get();

    /// In the order they began, with those that were lifted in this frame.
    const std::vector<Touch>& Touches() const { return _touches; }

    // The primary pointer is the mouse, or a finger that came down while it was free.

    Vector2 PointerPosition() const { return _pointerPosition; }
    bool PointerPressed() const { return _pointerPressed; }
    bool PointerHeld() const { return _pointerFinger.has_value(); }
    bool PointerReleased() const { return _pointerReleased; }
    void SetTouchesActAsPointer(bool act) { _touchesActAsPointer = act; }

    bool KeyPressed(Key key) const { return HasKeyEvent(key, true); }
    bool KeyReleased(Key key) const { return HasKeyEvent(key, false); }

    // For the runtime.

    void Queue(const PointerEvent& event) { _waiting.push_back(event); }
    void Queue(const KeyEvent& event) { _waitingKeys.push_back(event); }
    void BeginFrame();

private:
    /// False when the event has to wait for the next frame.
    bool Apply(const PointerEvent& event);
    void TrackPointer(const PointerEvent& event);
    bool HasKeyEvent(Key key, bool down) const;

    std::deque<PointerEvent> _waiting;
    std::vector<KeyEvent> _waitingKeys;
    std::vector<KeyEvent> _keys;
    std::vector<Touch> _touches;
    std::optional<int> _pointerFinger;
    Vector2 _pointerPosition;
    bool _pointerPressed = false;
    bool _pointerReleased = false;
    bool _touchesActAsPointer = true;
};

} // namespace Halvik::Engine

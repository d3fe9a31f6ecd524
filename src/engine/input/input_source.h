#pragma once

#include "engine/math/vector.h"

#include <variant>
#include <vector>

namespace Halvik::Engine {

enum class Key { S, Space, F12 };

/// A finger or the mouse went down, moved or was lifted. The mouse is finger 0, and also moves while it is up.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind What = Kind::Move;
    int Finger = 0;
    /// On the game's screen: 1080 high, y up.
    Vector2 Position{};
    bool FromMouse = false;
};

struct KeyEvent {
    Key Which = Key::S;
    bool Down = true;
};

struct FocusEvent {
    bool HasFocus = true;
};

struct QuitEvent {};

using InputEvent = std::variant<PointerEvent, KeyEvent, FocusEvent, QuitEvent>;

/// Where a runtime gets its input: the window, or a test.
class IInputSource {
public:
    virtual ~IInputSource() = default;

    /// What has happened since the last call, oldest first.
    virtual std::vector<InputEvent> Poll() = 0;
};

} // namespace Halvik::Engine

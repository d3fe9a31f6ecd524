#pragma once

#include "engine/input/input_source.h"
#include "engine/math/rect.h"

#include <array>
#include <cstdint>
#include <optional>

union SDL_Event;

namespace Halvik::Engine {

/// Turns the window's events into the game's. A new finger takes the lowest free number; the mouse is finger 0 unless
/// a real finger has that number.
class EventTranslator {
public:
    /// How the game's screen lies in the window.
    struct Layout {
        Vector2 WindowSize = Vector2::One;
        /// In fractions of the window, y down.
        Rect Picture{0, 0, 1, 1};
        Vector2 ScreenSize{};
    };

    /// None for an event that means nothing to the game.
    std::optional<InputEvent> Translate(const SDL_Event& event, const Layout& layout);

private:
    static constexpr std::size_t MostFingers = 10;

    std::optional<InputEvent> FromMouse(PointerEvent::Kind kind, Vector2 position);
    std::optional<InputEvent> FromFinger(PointerEvent::Kind kind, std::int64_t id, Vector2 position);

    /// The system's id of the finger that has each number.
    std::array<std::optional<std::int64_t>, MostFingers> _fingers;
    bool _mouseIsDown = false;
};

} // namespace Halvik::Engine

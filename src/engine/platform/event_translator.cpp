/*
 * Translates SDL events into InputEvents and drops those without a counterpart. Pointer positions
 * become fractions of the window, then of the picture, and end in screen units with y up. Mouse
 * and touch share finger 0 through _fingers and _mouseIsDown, so events must arrive in the order
 * they happened.
 */
#include "engine/platform/event_translator.h"

#include <SDL_events.h>

#include <algorithm>

namespace Halvik::Engine {
namespace {

using Kind = PointerEvent::Kind;

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // A held key repeats its press; only the first one is passed on.
    if (event.repeat != 0)
        return std::nullopt;
    switch (event.keysym.sym) {
    case SDLK_s: return KeyEvent{Key::S, down};
    case SDLK_SPACE: return KeyEvent{Key::Space, down};
    case SDLK_F12: return KeyEvent{Key::F12, down};
    default: return std::nullopt;
    }
}

std::optional<InputEvent> FromWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
    default: return std::nullopt;
    }
}

} // namespace

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event, const Layout& layout) {
    const auto fromFraction = [&layout](float x, float y) {
        const Rect& picture = layout.Picture;
        // With a picture at x 0.25 and width 0.5, a window fraction of 0.5 becomes 0.5, its
        // middle. Positions beside the picture fall outside 0 to 1 and are not clamped here.
        return Scaled({(x - picture.x) / picture.width, 1 - (y - picture.y) / picture.height}, layout.ScreenSize);
    };
    const auto mouse = [&](Kind kind, int x, int y) {
        return FromMouse(kind, fromFraction(static_cast<float>(x) / layout.WindowSize.x,
                                            static_cast<float>(y) / layout.WindowSize.y));
    };
    const auto button = [&](Kind kind) {
        return event.button.button == SDL_BUTTON_LEFT ? mouse(kind, event.button.x, event.button.y) : std::nullopt;
    };
    // SDL already gives touch positions as fractions of the window, so they skip the division that
    // mouse pixels need.
    const auto finger = [&](Kind kind) {
        return FromFinger(kind, event.tfinger.fingerId, fromFraction(event.tfinger.x, event.tfinger.y));
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return button(Kind::Down);
    case SDL_MOUSEBUTTONUP: return button(Kind::Up);
    case SDL_MOUSEMOTION: return mouse(Kind::Move, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN: return finger(Kind::Down);
    case SDL_FINGERUP: return finger(Kind::Up);
    case SDL_FINGERMOTION: return finger(Kind::Move);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FromKey(event.key);
    case SDL_WINDOWEVENT: return FromWindow(event.window);
    case SDL_QUIT: return QuitEvent{};
    default: return std::nullopt;
    }
}

std::optional<InputEvent> EventTranslator::FromMouse(Kind kind, Vector2 position) {
    // A press ignored while a finger held number 0 must not produce a release later, hence the
    // check of _mouseIsDown. Moves pass even with the button up.
    if (_fingers[0] || (kind == Kind::Up && !_mouseIsDown))
        return std::nullopt;
    if (kind != Kind::Move)
        _mouseIsDown = kind == Kind::Down;
    return PointerEvent{.What = kind, .Finger = 0, .Position = position, .FromMouse = true};
}

std::optional<InputEvent> EventTranslator::FromFinger(Kind kind, std::int64_t id, Vector2 position) {
    auto slot = std::ranges::find(_fingers, std::optional(id));
    // Only a press may claim a number, and number 0 is passed over while the mouse holds it.
    if (slot == _fingers.end() && kind == Kind::Down)
        slot = std::find(_fingers.begin() + (_mouseIsDown ? 1 : 0), _fingers.end(), std::nullopt);
    // Drops a finger beyond the tenth, and later moves or releases of a finger that never got a
    // number.
    if (slot == _fingers.end())
        return std::nullopt;
    *slot = kind == Kind::Up ? std::nullopt : std::optional(id);
    return PointerEvent{.What = kind, .Finger = static_cast<int>(slot - _fingers.begin()), .Position = position};
}

} // namespace Halvik::Engine

#pragma once

#include "support/harness.h"

#include <array>

namespace Halvik::Testing {

/// Handles the device without sense or patience: taps, drags and further fingers, keys, changes of focus and uneven
/// frames. It leans towards whatever reacts to a touch, so that it gets through menus and matches all the same.
class Monkey {
public:
    Monkey(Harness& game, std::uint64_t seed);

    /// Does whatever is due, and steps one frame.
    void Step();

private:
    /// One touch, from its press to its lift.
    struct Stroke {
        Vector2 From;
        Vector2 To;
        Seconds Start{};
        Seconds Length{};
        bool Pressed = false;
    };

    /// How it and the device behave for a while.
    struct Mood {
        Seconds End{};
        /// Between two gestures, on average.
        Seconds Pause{};
        Seconds ShortestFrame{};
        Seconds LongestFrame{};
    };

    void ChangeMood();
    void BeginGesture();
    void TapAnywhere();
    void DragAnywhere();
    void TapButton();
    void TapDeveloperCorner();
    void DragStick(Vector2 to, Seconds delay = {});
    void CastSpell();
    void MoveFingers();
    void Send(PointerEvent::Kind what, std::size_t finger, Vector2 point);

    void Tap(Vector2 point, Seconds delay = {});
    /// Dropped when no finger is free.
    void Plan(const Stroke& stroke);

    bool Chance(double probability) { return _random.NextDouble() < probability; }
    /// Whether something that comes that often on average falls into this frame.
    bool OnceIn(Seconds interval) { return Chance(_frameTime / interval); }
    /// Short ones are as likely as long ones, by order of magnitude.
    Seconds Between(Seconds shortest, Seconds longest);
    /// On the screen, or a little off it.
    Vector2 AnyPoint();

    Harness& _game;
    RandomGenerator _random;
    /// Finger 0 is the mouse.
    bool _hasMouse;
    std::array<std::optional<Stroke>, 4> _fingers;
    Mood _mood;
    Seconds _now{};
    Seconds _frameTime{};
    bool _hasFocus = true;
};

} // namespace Halvik::Testing

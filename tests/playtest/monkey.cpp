/*
 * Turns one seeded stream of random numbers into touches, keys, focus changes and frame lengths,
 * one frame per Step. Gestures are not sent when they are chosen: they are planned as strokes in
 * four finger slots, and MoveFingers plays them out against the monkey's own clock, so strokes can
 * overlap or wait. A mood sets the pace of gestures and frames until it runs out. An added,
 * removed or moved draw changes all that follows for a given seed.
 */
#include "playtest/monkey.h"

#include "engine/ui/button.h"
#include "engine/ui/touch_joystick.h"
#include "ui/hud/skill_button.h"

#include <algorithm>
#include <utility>

namespace Halvik::Testing {
namespace {

using Kind = PointerEvent::Kind;

constexpr Seconds ShortestFrame = 0.001s;
constexpr Seconds LongestFrame = 2s;
constexpr Seconds LongestTap = 0.15s;

// How often each of these comes, on average. The S key abandons a match, so it must leave time to end some.
constexpr Seconds LevelKeyInterval = 500s;
constexpr Seconds OtherKeyInterval = 400s;
constexpr Seconds FocusLossInterval = 60s;
constexpr Seconds FocusReturnInterval = 2s;
constexpr Seconds StallInterval = 30s;

// Null when nothing of the type is running, so callers must check. It draws a number only when
// there is something to choose from.
template <class T>
Ref<T> AnyRunning(RandomGenerator& random) {
    auto found = FindComponents<T>();
    std::erase_if(found, [](const auto& each) { return !each->IsRunning(); });
    return found.empty() ? nullptr : found[random.Next(static_cast<int>(found.size()))];
}

} // namespace

// Chance draws from _random, so _random has to stay declared before _hasMouse in the class.
Monkey::Monkey(Harness& game, std::uint64_t seed) : _game(game), _random(seed), _hasMouse(Chance(0.3)) {}

void Monkey::Step() {
    // Both times start at zero, so the very first step picks a mood. Without one, the pause and
    // the frame times below would be zero.
    if (_now >= _mood.End)
        ChangeMood();
    // The chance of a stall is weighed with the previous frame's length, as the new one is not
    // known yet. The checks further down use the new one.
    _frameTime = OnceIn(StallInterval) ? Between(0.1s, LongestFrame) : Between(_mood.ShortestFrame, _mood.LongestFrame);
    _now += _frameTime;

    // One gesture at most begins in a frame. With a pause of 0.05 s and a frame of 0.1 s the
    // chance exceeds 1, so each such frame begins one.
    if (OnceIn(_mood.Pause))
        BeginGesture();
    MoveFingers();
    if (OnceIn(LevelKeyInterval))
        _game.PressKey(Key::S);
    if (OnceIn(OtherKeyInterval))
        _game.PressKey(Chance(0.5) ? Key::Space : Key::F12);
    // The interval is chosen before the flip and the event carries the state after it. Focus thus
    // stays away for about 2 s and then holds for about 60 s.
    if (OnceIn(_hasFocus ? FocusLossInterval : FocusReturnInterval))
        _game.Send(FocusEvent{_hasFocus = !_hasFocus});
    _game.Step(_frameTime);
}

// Half of the moods keep the harness's steady frame time; the others draw their own range of frame
// lengths.
void Monkey::ChangeMood() {
    _mood = {_now + Between(3s, 30s), Between(0.05s, 5s), Harness::FrameTime, Harness::FrameTime};
    if (Chance(0.5))
        return;
    _mood.ShortestFrame = Between(ShortestFrame, 0.1s);
    _mood.LongestFrame = Between(_mood.ShortestFrame, LongestFrame);
    // The shortest frames would take up most of the run.
    constexpr int MostFrames = 600;
    // With a longest frame of 0.002 s the mood ends after 1.2 s, even though at least 3 s were
    // drawn. Frames below the longest can still bring the count above 600.
    _mood.End = std::min(_mood.End, _now + _mood.LongestFrame * MostFrames);
}

// Out of 500 rolls, 230 cast a spell, 99 tap anywhere, 80 tap a button, 50 drag anywhere, 40 drag
// the stick and one taps the corner.
void Monkey::BeginGesture() {
    const int roll = _random.Next(500);
    if (roll < 1)
        TapDeveloperCorner();
    else if (roll < 100)
        TapAnywhere();
    else if (roll < 150)
        DragAnywhere();
    else if (roll < 230)
        TapButton();
    else if (roll < 270)
        DragStick(Rotated(Vector2::Right, _random.Range(0.0f, 360.0f)) * _random.Range(0.0f, 2.0f));
    else
        CastSpell();
}

void Monkey::TapAnywhere() {
    Tap(AnyPoint());
}

void Monkey::DragAnywhere() {
    Plan({AnyPoint(), AnyPoint(), _now, Between(0.02s, 4s)});
}

void Monkey::TapButton() {
    const Ref<Button> button = AnyRunning<Button>(_random);
    if (!button)
        return;
    Tap(button->Center());
    // The second tap takes another slot, so it can come down before the first has lifted.
    if (Chance(0.3))
        Tap(button->Center(), Between(0.01s, 0.3s));
}

void Monkey::TapDeveloperCorner() {
    for (const Seconds delay : {0.0s, 0.2s, 0.4s})
        Tap({50, Runtime::ScreenHeight - 50}, delay);
}

// The target is in units of the stick's travel, so a length above 1 pulls the finger beyond it.
// The stick is looked up now, not when the delay is over.
void Monkey::DragStick(Vector2 to, Seconds delay) {
    if (const auto stick = AnyRunning<TouchJoystick>(_random))
        Plan({stick->Center(), stick->Center() + to * stick->Travel(), _now + delay, Between(0.03s, 1.5s)});
}

void Monkey::CastSpell() {
    const auto card = AnyRunning<Vexlings::SkillButton>(_random);
    const Ref<Button> button = card ? card->GetComponentInChildren<Button>() : nullptr;
    if (!button)
        return;
    Tap(button->Center());
    DragStick(Rotated(Vector2::Right, _random.Range(-20.0f, 200.0f)) * _random.Range(0.3f, 1.3f), Between(0.1s, 0.5s));
}

void Monkey::Tap(Vector2 point, Seconds delay) {
    Plan({point, point, _now + delay, Between(ShortestFrame, LongestTap)});
}

// A slot is taken from planning to lift, waiting time included. The lowest free one is used first,
// which favours finger 0.
void Monkey::Plan(const Stroke& stroke) {
    if (const auto free = std::ranges::find(_fingers, false, &std::optional<Stroke>::has_value); free != _fingers.end())
        *free = stroke;
}

void Monkey::MoveFingers() {
    constexpr double ChanceToCancel = 0.03;
    for (std::size_t finger = 0; finger < _fingers.size(); ++finger) {
        auto& stroke = _fingers[finger];
        if (!stroke || _now < stroke->Start)
            continue;
        const auto progress = static_cast<float>((_now - stroke->Start) / stroke->Length);
        // It gets there early, and holds.
        const Vector2 point = Lerp(stroke->From, stroke->To, progress * 2);
        // The press goes out once, at the starting point. If a long frame skips past the whole
        // stroke, press, move and lift all go out in this one pass.
        if (!std::exchange(stroke->Pressed, true))
            Send(Kind::Down, finger, stroke->From);
        if (stroke->From != stroke->To)
            Send(Kind::Move, finger, point);
        if (progress >= 1) {
            Send(Chance(ChanceToCancel) ? Kind::Cancel : Kind::Up, finger, point);
            stroke.reset();
        }
    }
}

void Monkey::Send(Kind what, std::size_t finger, Vector2 point) {
    _game.Send(PointerEvent{what, static_cast<int>(finger), point, _hasMouse && finger == 0});
}

// Draws evenly on a logarithmic scale: between 0.02 s and 4 s a draw of 0.5 gives about 0.28 s,
// not 2 s. The shortest must be above zero, because the range is taken as a ratio.
Seconds Monkey::Between(Seconds shortest, Seconds longest) {
    return shortest * std::pow(longest / shortest, _random.NextDouble());
}

Vector2 Monkey::AnyPoint() {
    return Scaled(Runtime::Current().ScreenSize(), {_random.Range(-0.05f, 1.05f), _random.Range(-0.05f, 1.05f)});
}

} // namespace Halvik::Testing

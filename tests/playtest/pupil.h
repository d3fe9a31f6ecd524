#pragma once

#include "playtest/pilot.h"

namespace Halvik::Testing {

/// Plays a tutorial level as a willing newcomer would: it reads each hint, taps the cards that are pointed at and
/// copies the drags of the first turn. Whatever it is free to choose it leaves to a pilot.
class Pupil {
public:
    /// For a level whose first turn is yet to be announced.
    Pupil(MatchHarness& game, std::uint64_t seed);

    /// With the text of each new hint, once that has popped up.
    std::function<void(const std::string&)> OnHint;

    /// Whether a result screen opened in time.
    bool PlayLevel(Seconds limit = 600s) { return _pilot.PlayMatch(limit); }

    /// The text on screen; empty when there is none.
    static std::string Hint();

private:
    void LookForNewHint();
    /// False when the lessons leave it free.
    bool FollowLesson();

    MatchHarness& _game;
    Pilot _pilot;
    Owner _listener;
    std::string _lastHint;
    Seconds _turnBegan{};
};

} // namespace Halvik::Testing

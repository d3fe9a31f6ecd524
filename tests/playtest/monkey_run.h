#pragma once

#include "engine/time/seconds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Halvik::Testing {

struct MonkeyRequest {
    /// Odd seeds start on a fresh save, even ones after the tutorial. Every third seed has the whole deck.
    std::uint64_t Seed = 1;
    Seconds GameTime = 600s;
    /// Where to save a picture of the first error, which ends the run. Empty: nowhere.
    std::string ShotsFolder{};
};

struct MonkeyReport {
    std::uint64_t Seed = 0;
    Seconds GameTime{};
    int ScenesLoaded = 0;
    int Turns = 0;
    int MatchesEnded = 0;
    int TerrainMismatches = 0;
    /// What the game logged, and a line if it got stuck or broke a rule.
    std::vector<std::string> Errors{};

    bool IsClean() const { return Errors.empty() && TerrainMismatches == 0; }
    std::string ToJsonLine() const;
};

/// Starts the real game without a window and hands it to the monkey, from the splash on. Now and then it draws a frame,
/// and quits and starts the game again.
MonkeyReport RunMonkey(const MonkeyRequest& request);

} // namespace Halvik::Testing

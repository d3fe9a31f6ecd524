#pragma once

#include "support/match_harness.h"

#include <set>

namespace Halvik::Testing {

struct JourneyRequest {
    std::string DataFolder;
    std::uint64_t Seed = 1;
    /// Where to save a picture of each hint and screen. Empty: nowhere.
    std::string ShotsFolder{};
    Vector2Int WindowSize{1280, 720};
};

struct JourneyReport {
    /// The duel was played and its chest claimed.
    bool Finished = false;
    int TutorialLevels = 0;
    /// The last tutorial level brings one too.
    int Chests = 0;
    std::vector<std::string> Errors{};
    int TutorialWins = 0;
    std::vector<Seconds> TutorialTimes{};
    /// The spells whose cards turned up in the duel.
    std::set<std::string> CardsDealt{};

    bool IsClean() const { return Finished && Errors.empty(); }
    std::string ToJsonLine() const;
};

/// Starts the real game from the splash on whatever the folder holds and, by touch alone, finishes the tutorial, opens
/// the deck, plays one duel, claims its chest and quits at once.
JourneyReport RunJourney(const JourneyRequest& request);

} // namespace Halvik::Testing

#pragma once

#include "playtest/match_observer.h"

namespace Halvik::Testing {

struct MatchRequest {
    std::string Level;
    /// As the main menu gives it: negative for one human against computer characters.
    int Players = 2;
    std::uint64_t Seed = 1;
    /// Deals from the whole deck rather than from a new player's spells.
    bool AllSpells = false;
    /// Where to save a picture of each turn, aim, blast and result. Empty: nowhere.
    std::string ShotsFolder{};
    Vector2Int WindowSize{1280, 720};
};

struct MatchReport {
    MatchRequest Request;
    MatchFigures Figures{};
    /// A result screen opened.
    bool Finished = false;
    int Placement = 0;
    /// The place in turn order of the first character still standing, if any.
    int Winner = -1;
    Seconds GameTime{};
    std::vector<std::string> Errors{};
    std::string Digest{};

    bool IsClean() const { return Finished && Errors.empty() && Figures.TerrainMismatches == 0; }
    std::string ToJsonLine() const;
};

/// Starts the real game without a window and lets the pilot play one match.
MatchReport RunMatch(const MatchRequest& request);
/// The names of the multiplayer levels.
std::vector<std::string> MultiplayerLevelNames();

} // namespace Halvik::Testing

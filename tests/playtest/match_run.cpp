/*
 * Lets the pilot play one match while an observer counts, and turns the outcome into a report that
 * prints as one JSON line. RunMatch sets up the harness, the match, the observer and the pilot in
 * that order, and reads the figures once the pilot is done. The list of levels comes from the game
 * content, loaded under a short-lived harness of its own.
 */
#include "playtest/match_run.h"

#include "match/flow/run_handler.h"
#include "playtest/pilot.h"
#include "scenes/content/game_content.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Halvik::Testing {
namespace {

// A negative number of players includes the human: -4 gives three bots. The number is also passed
// on as humans with its sign, and 2 gives no bots.
MatchOptions OptionsFor(const MatchRequest& request) {
    return {
        .humans = request.Players,
        .bots = request.Players < 0 ? -request.Players - 1 : 0,
        .edit =
            [all = request.AllSpells](GameContent& content) {
                if (all)
                    content.Book.Initial = content.Book.Deck;
            },
    };
}

int FirstStanding() {
    const PlayerProfiles& players = MatchHarness::Match().GetAllPlayers();
    // Looks for the first player whose Defeated() is false. If all are defeated, the search ends
    // at the end of the list and the result is -1.
    const auto standing = std::ranges::find(players, false, &PlayerProfile::Defeated);
    return standing == players.end() ? -1 : static_cast<int>(standing - players.begin());
}

double Rounded(double value) {
    // Keeps two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
    return std::round(value * 100) / 100;
}

} // namespace

MatchReport RunMatch(const MatchRequest& request) {
    MatchHarness game({.Seed = request.Seed, .WindowSize = request.WindowSize});
    game.LoadMatch(request.Level, OptionsFor(request));
    const Seconds start = Time::Now();
    MatchObserver observer;
    Pilot pilot(game, request.Seed);

    int pictures = 0;
    // Both callbacks and the result picture share the one counter through the reference, so the
    // numbers follow the order in which the pictures were taken.
    const auto picture = [&](std::string_view what) {
        game.SaveScreenshot(
            fmt::format("{}/{}-{}-{:03}-{}.png", request.ShotsFolder, request.Level, request.Seed, ++pictures, what));
    };
    const bool takesPictures = !request.ShotsFolder.empty();
    if (takesPictures) {
        std::filesystem::create_directories(request.ShotsFolder);
        observer.OnSight = picture;
        pilot.OnAim = [&] { picture("aim"); };
    }

    // The whole match is played inside this initialiser, so everything read below describes its
    // end.
    MatchReport report{.Request = request, .Finished = pilot.PlayMatch()};
    report.Figures = observer.Figures();
    report.Placement = game.Service<RunHandler>().PlayerPlacement();
    report.Winner = FirstStanding();
    report.GameTime = Time::Now() - start;
    report.Digest = MatchObserver::Digest();
    if (takesPictures) {
        // The wait comes after the game time and the digest are taken, so neither includes it.
        game.RunFor(1.5s);
        picture("result");
    }
    // Taken last, to include errors logged while the result picture was made.
    report.Errors = game.TakeErrors();
    return report;
}

std::vector<std::string> MultiplayerLevelNames() {
    // Declared first, so it is there while the content loads and is destroyed after it.
    const Harness runtime;
    const GameContent content = GameContent::Load();
    std::vector<std::string> names;
    for (const LevelData& level : content.MultiplayerLevels->LevelsInWorld)
        names.push_back(level.LevelTemplate.Name());
    return names;
}

std::string MatchReport::ToJsonLine() const {
    std::vector<long> spawns;
    for (const Vector2 spawn : Figures.Spawns)
        spawns.push_back(std::lround(spawn.x));
    // The ordered type keeps the keys as written here, where the plain json type would sort them
    // by name.
    return nlohmann::ordered_json{
        {"level", Request.Level},
        {"seed", Request.Seed},
        {"finished", Finished},
        {"placement", Placement},
        {"turns", Figures.Turns},
        {"game_seconds", Rounded(GameTime.count())},
        {"longest_turn_seconds", Rounded(Figures.LongestTurn.count())},
        {"errors", Errors.size()},
        {"terrain_mismatches", Figures.TerrainMismatches},
        {"digest", Digest},
        {"bot_turns", Figures.BotTurns},
        {"bot_turns_idle", Figures.BotTurnsIdle},
        {"bot_turns_walked", Figures.BotTurnsWalked},
        {"bot_attacks", Figures.BotAttacks},
        {"bot_attacks_hit", Figures.BotAttacksHit},
        {"bot_ropes", Figures.BotRopes},
        {"out_of_turn_casts", Figures.OutOfTurnCasts},
        {"spawn_x", spawns},
        {"winner", Winner},
    }
        .dump();
}

} // namespace Halvik::Testing

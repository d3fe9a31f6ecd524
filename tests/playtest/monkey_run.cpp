/*
 * Launches the game again and again, lets a monkey play it and collects what goes wrong, until the
 * requested game time is used up or an error appears. One harness and one report last for the
 * whole run, while each launch gets its own Monkey and Watchdog. The watchdog counts scenes, turns
 * and matches and looks at the match after each step. Its findings and the errors the game logs
 * both go into the report's Errors, which the two loops test. Terrain mismatches are counted
 * without stopping the run.
 */
#include "playtest/monkey_run.h"

#include "contracts/messages.h"
#include "engine/render/screenshot.h"
#include "match/levels/room_handler.h"
#include "playtest/monkey.h"
#include "scenes/content/game_content.h"
#include "support/match_harness.h"
#include "support/terrain_check.h"
#include "terrain/tilemap/tilemap_control.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Halvik::Testing {
namespace {

// Picked by the seed modulo five. 320 by 180 stands here twice, so two seeds in five get it.
constexpr std::array WindowSizes{Vector2Int{320, 180}, Vector2Int{390, 180}, Vector2Int{320, 180}, Vector2Int{240, 180},
                                 Vector2Int{288, 180}};
constexpr Seconds DrawingInterval = 45s;
constexpr Seconds LongestLaunch = 1800s;

/// In real time. Several turns long, and ample for finding the one button that leads on.
constexpr Seconds LongestStandstill = 180s;
// In game time, unlike the standstill above.
constexpr Seconds LongestCollapse = 30s;
/// No character that is still in the match gets this far from the level.
constexpr float EdgeOfTheWorld = 2000;

/// Keeps the report for one launch, and notices when the game breaks a rule or no longer goes on.
class Watchdog : public Owner {
public:
    explicit Watchdog(MonkeyReport& report) : _report(report) {
        SceneManager::Get().SceneLoaded.Subscribe(*this, [this](Scene&, LoadSceneMode) {
            _matchRuns = false;
            Progress(_report.ScenesLoaded);
        });
        // The announcement of a turn is what marks a match as running. It also restarts the
        // collapse clock, so a turn's tiles get the full time to land.
        MessageBroker::Default().Subscribe<OnRoundOver>(*this, [this] {
            _matchRuns = _terrainIsDue = true;
            _terrainRested = Time::Now();
            Progress(_report.Turns);
        });
    }

    /// After every frame. What is wrong, if anything.
    std::optional<std::string> Look() {
        // Scene loads, turns and shown results count as progress. This check comes before the
        // match check so that it covers menus and loading too.
        if (Time::RealNow() - _lastProgress > LongestStandstill)
            return "The game no longer goes on";
        if (!_matchRuns)
            return std::nullopt;
        // Clearing the flag makes a result count once, although its screen stays up for many
        // frames. The terrain and the players still get a last look in this frame.
        if (MatchHarness::ResultIsShown()) {
            _matchRuns = false;
            Progress(_report.MatchesEnded);
        }
        const auto problem = LookAtTerrain();
        return problem ? problem : LookAtPlayers();
    }

private:
    void Progress(int& count) {
        ++count;
        _lastProgress = Time::RealNow();
    }

    // Compares the terrain only when it rests, and then once per turn or collapse rather than in
    // each frame. Tiles that move make a new comparison due for when they have landed.
    std::optional<std::string> LookAtTerrain() {
        const TilemapControl& terrain = *MatchHarness::Service<RoomHandler>().CurTilemap();
        if (!TerrainAtRest(terrain)) {
            _terrainIsDue = true;
            return Time::Now() - _terrainRested > LongestCollapse ? std::optional("The tiles never land")
                                                                  : std::nullopt;
        }
        _terrainRested = Time::Now();
        if (std::exchange(_terrainIsDue, false))
            _report.TerrainMismatches += static_cast<int>(TerrainMismatches(terrain).size());
        return std::nullopt;
    }

    static std::optional<std::string> LookAtPlayers() {
        for (const auto& player : MatchHarness::Match().GetAllPlayers()) {
            if (player->Defeated())
                continue;
            const Vector2 position = MatchHarness::PositionOf(*player);
            const float health = MatchHarness::HealthOf(*player);
            // The distance check is written as a negated "less than" so that it catches NaN as
            // well: NaN < 2000 is false and gets reported, while a plain "greater than" would let
            // it pass.
            if (!(position.Length() < EdgeOfTheWorld && std::isfinite(health)) || player->Mana() < 0 ||
                player->Mana() > Game::MaxMana) {
                return fmt::format("{} plays on at ({}, {}) with {} health and {} mana", player->PlayerName(),
                                   position.x, position.y, health, player->Mana());
            }
        }
        return std::nullopt;
    }

    MonkeyReport& _report;
    Seconds _lastProgress{};
    Seconds _terrainRested{};
    bool _matchRuns = false;
    bool _terrainIsDue = false;
};

class MonkeyRun {
public:
    // Seed 1 takes the second size, 390 by 180, and opens a window of 1560 by 720. _window must
    // stay declared before _game, whose construction reads it.
    explicit MonkeyRun(const MonkeyRequest& request)
        : _request(request), _report{.Seed = request.Seed}, _random(request.Seed),
          _window(WindowSizes[request.Seed % WindowSizes.size()]),
          _game({.Seed = request.Seed, .WindowSize = {_window.x * 4, _window.y * 4}}) {}

    MonkeyReport Run() {
        if (_request.Seed % 2 == 0)
            _game.WriteSaveFile({{Game::TutorialPlayedKey, "true"}});
        while (_report.GameTime < _request.GameTime && _report.Errors.empty()) {
            // A launch lasts up to 1800 s or as long as time is left. With 360 s requested, a draw
            // of 0.1 ends the first launch after 180 s, and any draw from 0.2 up uses all of it.
            PlayOneLaunch(std::min(_request.GameTime - _report.GameTime, LongestLaunch * _random.NextDouble()));
            _game.Restart();
            // Errors from quitting come after the last look inside the launch, so they are
            // collected here, without the seed and time that Fail adds.
            std::ranges::move(_game.TakeErrors(), std::back_inserter(_report.Errors));
        }
        return _report;
    }

private:
    void PlayOneLaunch(Seconds length) {
        // Made before the launch, so that it already listens when the first scene loads.
        Watchdog watchdog(_report);
        _game.Launch([wholeDeck = _request.Seed % 3 == 0](GameContent& content) {
            if (wholeDeck)
                content.Book.Initial = content.Book.Deck;
        });
        // A seed drawn from the run's generator gives each launch different input.
        Monkey monkey(_game, _random.NextBits());
        Seconds nextDrawing{};
        while (Time::Now() < length && _report.Errors.empty()) {
            monkey.Step();
            if (Time::RealNow() >= nextDrawing) {
                TakeScreenshot(_window);
                // Between 0 and 90 s from now, 45 s on average.
                nextDrawing = Time::RealNow() + DrawingInterval * (2 * _random.NextDouble());
            }
            if (const auto problem = watchdog.Look())
                Fail(*problem);
            for (const std::string& error : _game.TakeErrors())
                Fail(error);
            _game.ClearLog();
        }
        // Added only after the loop, since Fail adds the current launch's time to this sum itself.
        // It has to happen before the restart, while the clock still shows this launch.
        _report.GameTime += Time::Now();
    }

    // The time counts from the start of the run: 400 s of earlier launches and 12.5 s of this one
    // read "412.50 s". Several problems in one frame share one picture name.
    void Fail(const std::string& problem) {
        const Seconds when = _report.GameTime + Time::Now();
        _report.Errors.push_back(fmt::format("seed {} at {:.2f} s: {}", _request.Seed, when.count(), problem));
        if (_request.ShotsFolder.empty())
            return;
        std::filesystem::create_directories(_request.ShotsFolder);
        _game.SaveScreenshot(fmt::format("{}/monkey-{}.png", _request.ShotsFolder, _request.Seed));
    }

    // A reference, so the request has to outlive the run.
    const MonkeyRequest& _request;
    MonkeyReport _report;
    RandomGenerator _random;
    Vector2Int _window;
    GameHarness _game;
};

} // namespace

MonkeyReport RunMonkey(const MonkeyRequest& request) {
    return MonkeyRun(request).Run();
}

// Gives the number of errors, not their texts, and rounds the time to whole seconds.
std::string MonkeyReport::ToJsonLine() const {
    return nlohmann::ordered_json{
        {"seed", Seed},
        {"game_seconds", std::lround(GameTime.count())},
        {"errors", Errors.size()},
        {"terrain_mismatches", TerrainMismatches},
        {"scenes_loaded", ScenesLoaded},
        {"turns", Turns},
        {"matches_ended", MatchesEnded},
    }
        .dump();
}

} // namespace Halvik::Testing

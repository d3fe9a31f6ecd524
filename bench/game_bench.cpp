#include "timed_game.h"

#include "match/levels/room_handler.h"
#include "playtest/match_run.h"
#include "playtest/pilot.h"
#include "scenes/content/game_content.h"
#include "support/terrain_check.h"
#include "terrain/explosions/explosion_pattern.h"
#include "terrain/tilemap/level_grid.h"
#include "terrain/tilemap/tilemap_control.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <map>

#include <malloc.h>
#include <unistd.h>

namespace Halvik::Testing {
namespace {

using Drawing = TimedGame::Drawing;

constexpr int MostCharacters = 4;
constexpr double Megabyte = 1 << 20;

MatchOptions FullMatchWithEverySpell() {
    return {.bots = MostCharacters - 1, .edit = [](GameContent& content) { content.Book.Initial = content.Book.Deck; }};
}

/// One match of four on every level, each from the start of the game, with the pilot's thinking counted in.
void MatchWithoutDrawing(benchmark::State& state) {
    const auto levels = MultiplayerLevelNames();
    Seconds played{};
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const std::string& level : levels)
            played +=
                RunMatch({.Level = level, .Players = -MostCharacters, .Seed = ++seed, .AllSpells = true}).GameTime;
    }
    state.counters["game_seconds"] = benchmark::Counter(played.count(), benchmark::Counter::kIsRate);
}

/// Every frame of a match of four on every level, from the first turn to the result or the limit.
void MatchFrames(benchmark::State& state, Drawing drawing, Seconds limit) {
    FrameTimes times;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const std::string& level : MultiplayerLevelNames()) {
            TimedGame game({.Seed = ++seed, .Draws = drawing});
            game.StartMatch(level, FullMatchWithEverySpell());
            game.TakeTimes();
            Pilot(game, seed).PlayMatch(limit);
            times.Add(game.TakeTimes());
        }
    }
    state.counters["median_ms"] = times.Percentile(0.5);
    state.counters["p99_ms"] = times.Percentile(0.99);
    state.counters["p99.9_ms"] = times.Percentile(0.999);
    state.counters["slowest_ms"] = times.Slowest();
}

/// Breaks the lowest breakable tile of every column at once, which brings down more than any spell can.
void Undercut(TilemapControl& terrain) {
    std::map<int, int> lowestByColumn;
    for (const auto& tile : terrain.GetAllTiles()) {
        const std::string_view kind = TilePhysics::NameOf(static_cast<TileId>(tile.TileID));
        if (!kind.starts_with("Empty") && kind.find("Red") == std::string_view::npos)
            lowestByColumn[tile.XPosition] = tile.YPosition;
    }
    const auto build = [&lowestByColumn](SceneObject& object) -> ExplosionPattern& {
        for (const auto& [x, y] : lowestByColumn)
            object.CreateChild("Cell").SetLocalPosition(LevelGrid.CenterOf({x, y}));
        return object.AddComponent<ExplosionPattern>(object.Children(), LevelGrid, ExplosionPattern::Rings{});
    };
    terrain.Blast(LevelGrid.CenterOf(terrain.GetTilemapBounds().Min), {"Undercut", build}, 0, 0);
}

/// The slowest frame while a whole level comes down, on whichever level that is slowest.
void BiggestCollapse(benchmark::State& state) {
    FrameTimes times;
    for ([[maybe_unused]] auto iteration : state) {
        for (const std::string& level : MultiplayerLevelNames()) {
            TimedGame game({});
            game.StartMatch(level, {.humans = MostCharacters});
            TilemapControl& terrain = *game.Service<RoomHandler>().CurTilemap();
            Undercut(terrain);
            game.TakeTimes();
            game.RunFor(0.5s);
            game.RunUntil([&terrain] { return TerrainAtRest(terrain); }, 30s);
            times.Add(game.TakeTimes());
        }
    }
    state.counters["median_ms"] = times.Percentile(0.5);
    state.counters["slowest_ms"] = times.Slowest();
}

/// From the tap to the level's first picture, in a game that has shown no level before. The seeds vary the level.
void MenuToLevel(benchmark::State& state) {
    FrameTimes loads;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        TimedGame game({.Seed = ++seed, .Draws = Drawing::Software});
        game.LaunchToMenu();
        game.OpenBattlePage();
        game.TakeTimes();
        game.ChooseFullMatch();
        loads.Add(FrameTimes::Milliseconds(game.TakeTimes().Total()));
    }
    state.counters["median_ms"] = loads.Percentile(0.5);
    state.counters["slowest_ms"] = loads.Slowest();
}

double ResidentMegabytes() {
    double sizeInPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> sizeInPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

double AllocatedMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
}

/// One match after another in one game, by way of the menu. Each figure is the highest of fifty matches. The texture
/// atlas fills and empties as it goes, so a small leak shows only in the run without pictures. Run each alone, or it
/// counts what other benchmarks left behind.
void MemoryOverMatches(benchmark::State& state, int framesPerPicture) {
    constexpr int MatchesPerFigure = 50;
    TimedGame game({.Draws = Drawing::Software, .FramesPerPicture = framesPerPicture});
    game.LaunchToMenu();
    int match = 0;
    double resident = 0;
    double allocated = 0;
    for ([[maybe_unused]] auto iteration : state) {
        game.OpenBattlePage();
        game.ChooseFullMatch();
        Pilot(game, ++match).PlayMatch();
        resident = std::max(resident, ResidentMegabytes());
        game.ReturnToMenu();
        game.ClearLog();
        game.TakeTimes();
        allocated = std::max(allocated, AllocatedMegabytes());
        if (match % MatchesPerFigure == 0) {
            state.counters[fmt::format("resident_MB_{:03}", match)] = std::exchange(resident, 0);
            state.counters[fmt::format("menu_heap_MB_{:03}", match)] = std::exchange(allocated, 0);
        }
    }
}

BENCHMARK_CAPTURE(MemoryOverMatches, Undrawn, INT_MAX)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MemoryOverMatches, Drawn, 300)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchWithoutDrawing)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatchFrames, OwnWork, Drawing::TrianglesOnly, 3600s)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatchFrames, Rasterised, Drawing::Software, 30s)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BiggestCollapse)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MenuToLevel)->Iterations(12)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Halvik::Testing

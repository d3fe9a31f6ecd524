/*
 * A command-line program whose three subcommands play the game and print one JSON line for each
 * run. The Add functions only register options and a callback; the playing happens in the
 * callback, while main is inside parse. Option values therefore live in shared pointers that the
 * callbacks hold, as the registering function has long returned. All callbacks fold their results
 * into the one flag in main that decides the exit code.
 */
#include "playtest/journey.h"
#include "playtest/match_run.h"
#include "playtest/monkey_run.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace Halvik::Testing {
namespace {

struct SeedRange {
    std::uint64_t First = 1;
    std::uint64_t Last = 1;
};

// The range is kept by reference and written during parsing, so it must outlive this call. Callers
// pass a member of their shared options.
void AddSeedsOption(CLI::App& command, SeedRange& seeds) {
    command
        .add_option_function<std::vector<std::uint64_t>>(
            "--seeds",
            [&seeds](const auto& ends) {
                // For 3-7 the ends are {3, 7}. A lone 5 gives {5}, whose front and back are the
                // same, so just that seed runs.
                seeds = {ends.front(), ends.back()};
            },
            "One seed, or a range A-B")
        ->delimiter('-')
        ->expected(1, 2);
}

// Writes to the window during parsing, so the same lifetime rule holds as for the seeds. Without
// the option the request keeps its default size.
void AddWindowOption(CLI::App& command, Vector2Int& window) {
    command
        .add_option_function<std::pair<int, int>>(
            "--window",
            [&window](const auto& size) {
                window = {size.first, size.second};
            },
            "The size of those pictures, as WxH")
        ->delimiter('x');
}

/// Prints a run's line, and its errors to standard error. Gives back whether it was clean.
template <class Report>
bool Print(const Report& report) {
    fmt::print("{}\n", report.ToJsonLine());
    // Without this, lines sent to a pipe or file could wait in the buffer and be lost if a later
    // run crashed.
    std::fflush(stdout);
    for (const std::string& error : report.Errors)
        fmt::print(stderr, "{}\n", error);
    return report.IsClean();
}

void AddMatchCommand(CLI::App& program, bool& clean) {
    struct Options {
        MatchRequest Request{.Level = "all"};
        SeedRange Seeds;
    };
    const auto options = std::make_shared<Options>();
    // A shorthand for registering. The callback takes the shared pointer itself, which is what
    // keeps the options alive.
    MatchRequest& request = options->Request;

    CLI::App& command = *program.add_subcommand("match", "Play matches, and print one JSON line for each");
    command.add_option("--level", request.Level, "A map's name, or all for the multiplayer list");
    command.add_option("--players", request.Players, "N humans, or -N for one human among N characters")
        ->check(CLI::IsMember({2, 3, 4, -2, -3, -4}));
    AddSeedsOption(command, options->Seeds);
    command.add_flag("--all-spells", request.AllSpells, "Deal from the whole deck");
    command.add_option("--shots", request.ShotsFolder, "Save a picture of each turn, aim, blast and result here");
    AddWindowOption(command, request.WindowSize);

    command.callback([options, &clean] {
        MatchRequest run = options->Request;
        // The list is complete before the first match, so overwriting run.Level in the loop does
        // not disturb it.
        for (const std::string& level : run.Level == "all" ? MultiplayerLevelNames() : std::vector{run.Level}) {
            run.Level = level;
            // Both ends are included: 3-5 on two levels makes six matches. Print stands to the
            // left of && so that it is called even after an unclean run; the other way round, the
            // first failure would keep all later matches from being played.
            for (run.Seed = options->Seeds.First; run.Seed <= options->Seeds.Last; ++run.Seed)
                clean = Print(RunMatch(run)) && clean;
        }
    });
}

void AddJourneyCommand(CLI::App& program, bool& clean) {
    const auto request = std::make_shared<JourneyRequest>();
    CLI::App& command = *program.add_subcommand(
        "journey", "Play from the splash through the tutorial and one duel to its chest, and print one JSON line");
    command.add_option("--data-dir", request->DataFolder, "The folder of the save, empty or not")->required();
    command.add_option("--seed", request->Seed, "Decides every random draw");
    command.add_option("--shots", request->ShotsFolder, "Save a picture of each hint and screen here");
    AddWindowOption(command, request->WindowSize);
    command.callback([request, &clean] { clean = Print(RunJourney(*request)); });
}

void AddMonkeyCommand(CLI::App& program, bool& clean) {
    struct Options {
        MonkeyRequest Request;
        SeedRange Seeds;
        double Minutes = 10;
    };
    const auto options = std::make_shared<Options>();

    CLI::App& command = *program.add_subcommand("monkey", "Touch at random, and print one JSON line for each seed");
    AddSeedsOption(command, options->Seeds);
    command.add_option("--minutes", options->Minutes, "Of game time for each seed")->check(CLI::PositiveNumber);
    command.add_option("--shots", options->Request.ShotsFolder, "Save a picture of each error here");

    command.callback([options, &clean] {
        MonkeyRequest run = options->Request;
        // The default of 10 minutes becomes 600 seconds for each seed, not for the whole range.
        run.GameTime = options->Minutes * 60s;
        for (run.Seed = options->Seeds.First; run.Seed <= options->Seeds.Last; ++run.Seed)
            clean = Print(RunMonkey(run)) && clean;
    });
}

} // namespace
} // namespace Halvik::Testing

int main(int argc, char** argv) {
    CLI::App program("Plays Vexlings by touch, without a window and as fast as it can");
    program.require_subcommand(1);
    bool clean = true;
    Halvik::Testing::AddMatchCommand(program, clean);
    Halvik::Testing::AddJourneyCommand(program, clean);
    Halvik::Testing::AddMonkeyCommand(program, clean);
    try {
        // The callbacks run in here, so an exception from a run surfaces here as well. ParseError
        // is itself a std::exception and has to be caught first.
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help or the complaint and gives the matching code, which is zero for a
        // request for help.
        return program.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return clean ? EXIT_SUCCESS : EXIT_FAILURE;
}

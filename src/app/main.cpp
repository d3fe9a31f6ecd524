/*
 * Reads the command line, finds the content folder, sets up window and runtime, and runs the game
 * until its loop ends. Errors travel as exceptions up to Run, which turns them into a message and
 * an exit code.
 */
#include "app/game.h"
#include "engine/platform/folders.h"
#include "engine/platform/real_time.h"
#include "engine/platform/window.h"
#include "engine/render/sprite.h"
#include "engine/runtime.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <sstream>

namespace Halvik::Vexlings {
namespace {

constexpr const char* ProgramName = "vexlings";
constexpr int BadUsage = 2;
constexpr int SmallestWindowSide = 120;
constexpr int LargestWindowSide = 8192;

struct Options {
    std::string DataFolder;
    std::string ContentFolder;
    Window::Setup Display{.Title = "Vexlings"};
};

// Takes "1280x720" apart into 1280, the cross and 720, and demands that the text ends there:
// "1280x720p" leaves a letter over and is refused. Both sides must lie within the limits, so
// "100x720" fails because its smaller side is below 120.
Vector2Int ParseWindowSize(const std::string& text) {
    Vector2Int size;
    char cross = 0;
    std::istringstream stream(text);
    const bool wellFormed = stream >> size.x >> cross >> size.y && cross == 'x' && stream.eof();
    if (!wellFormed || std::min(size.x, size.y) < SmallestWindowSide || std::max(size.x, size.y) > LargestWindowSide) {
        throw CLI::ValidationError(
            "--window", fmt::format("must be WxH, each from {} to {}", SmallestWindowSide, LargestWindowSide));
    }
    return size;
}

// The parser keeps references to the options and fills them during parse, so they must live at
// least that long.
void Describe(CLI::App& commandLine, Options& options) {
    commandLine.set_version_flag("--version", fmt::format("{} {}", ProgramName, VEXLINGS_VERSION));
    commandLine.add_option("--data-dir", options.DataFolder, "Where saves go (default: the user's data folder)")
        ->type_name("DIR");
    commandLine.add_option("--content-dir", options.ContentFolder, "The game's content (default: beside the program)")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--window", [&options](const std::string& text) { options.Display.Size = ParseWindowSize(text); },
            "The window's size (default: 1280x720)")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.Display.Fullscreen, "Fill the display");
}

/// An installed game has its content beside it; one in the build folder has it a level up.
std::string FindContentFolder(const std::string& given) {
    namespace fs = std::filesystem;
    const fs::path program = ProgramFolder();
    // A folder given by the user is the only candidate. It never falls back on the usual places,
    // so a mistyped path is reported instead of hidden.
    const auto candidates = given.empty() ? std::vector{program / "content", program.parent_path() / "content"}
                                          : std::vector{fs::path(given)};
    for (const fs::path& folder : candidates) {
        // The overload with an error code does not throw, so a folder that cannot be examined
        // counts as absent and the search goes on.
        if (std::error_code ignored; fs::is_directory(folder, ignored))
            return folder;
    }
    throw std::runtime_error(fmt::format("There is no content folder at {}", candidates.front().string()));
}

void Play(const Options& options) {
    // Looked up before the window is made, so missing content ends the program without one.
    const std::string contentFolder = FindContentFolder(options.ContentFolder);
    // Must be declared before the runtime, which keeps a pointer to it for input and a reference
    // for drawing. Locals are destroyed in reverse order, so the window goes last.
    Window window(options.Display);
    Runtime runtime({
        .Clock = ReadRealClock,
        .Seeds = DrawRealSeed,
        .Input = &window,
        .DataFolder = options.DataFolder.empty() ? UserDataFolder(ProgramName) : options.DataFolder,
        .ContentFolder = contentFolder,
        .Aspect = window.Aspect(),
        .Draw = [&window] { window.Draw(); },
    });
    Sprite::CheckAll();
    StartGame();
    // Bad content makes StartGame throw, in which case this is never reached.
    window.Open(Sprite("ui/icon"));
    RunInRealTime(runtime);
}

int Fail(const std::exception& error, int exitCode) {
    fmt::print(stderr, "{}: {}\n", ProgramName, error.what());
    return exitCode;
}

int Run(int argc, char** argv) {
    CLI::App commandLine("Vexlings: little wizards duel on collapsing castles.", ProgramName);
    // The order of the handlers matters: CLI::Success, thrown for help and version requests,
    // derives from CLI::ParseError, which in turn is a std::exception. A wider handler placed
    // first would report a request for help as a failure.
    try {
        Options options;
        Describe(commandLine, options);
        commandLine.parse(argc, argv);
        Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        return Fail(error, BadUsage);
    } catch (const std::exception& error) {
        return Fail(error, EXIT_FAILURE);
    }
}

} // namespace
} // namespace Halvik::Vexlings

// NOLINTNEXTLINE(bugprone-exception-escape): only setting up the parser and printing a failure can throw past Run.
int main(int argc, char** argv) {
    return Halvik::Vexlings::Run(argc, argv);
}

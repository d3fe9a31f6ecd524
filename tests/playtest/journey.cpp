/*
 * Plays the game from its splash screen to the claimed chest of a duel by pressing buttons, and
 * gathers what happened in a report. RunJourney owns the harness and the report; a Journey borrows
 * both and takes the steps in a fixed order. A step that fails throws, and RunJourney logs the
 * message, so the failure comes back among the report's errors while the counts gathered up to
 * then are kept.
 */
#include "playtest/journey.h"

#include "playtest/pupil.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Halvik::Testing {
namespace {

/// Long enough for a screen to have popped up.
constexpr Seconds LookingTime = 1s;

/// One sitting with the game. Whatever does not come as it should throws.
class Journey {
public:
    Journey(const JourneyRequest& request, MatchHarness& game, JourneyReport& report)
        : _request(request), _game(game), _report(report) {}

    void Travel() {
        _game.LaunchPastSplash();
        // A new player is sent on from the splash to the tutorial.
        while (_game.ActiveSceneIndex() == SceneIndex::Gameplay)
            PlayTutorialLevel();

        _game.RunFor(LookingTime);
        // A first journey finds this chest after the tutorial and claims two in all. On a save
        // with the tutorial behind it the button is absent and the step is skipped.
        if (FindObject("OpenChest")) {
            ClaimChest();
            Press("Back");
        }
        Press("Deck");
        Press("Back");
        Press("Battle");
        Press("Versus1");
        PlayDuel();
        LeaveResult();
        ClaimChest();
        // Must stay the last step: an exception from any step before it leaves the flag false.
        _report.Finished = true;
    }

private:
    void PlayTutorialLevel() {
        const Seconds start = Time::Now();
        Pupil pupil(_game, _request.Seed);
        pupil.OnHint = [this](const std::string&) { Picture("hint"); };
        Require(pupil.PlayLevel(), "A tutorial level came to no result");
        ++_report.TutorialLevels;
        // Read before LeaveResult, which waits until this level is gone.
        _report.TutorialWins += !_game.Player(0).Defeated();
        _report.TutorialTimes.push_back(Time::Now() - start);
        LeaveResult();
    }

    void PlayDuel() {
        Require(_game.RunUntilScene(SceneIndex::Gameplay), "The duel did not load");
        // Looking in every frame also catches cards that are there for only part of the duel, and
        // the set keeps each ID once.
        const Owner watcher;
        watcher.EveryFrame([this] {
            for (const auto& card : _game.Cards())
                _report.CardsDealt.insert(card->ID());
        });
        Require(Pilot(_game, _request.Seed).PlayMatch(), "The duel came to no result");
    }

    void LeaveResult() {
        // Waits for this very scene to go. Its index would not do, because the next tutorial level
        // is a Gameplay scene as well.
        const Ref<Scene> level = SceneManager::Get().ActiveScene();
        Press(FindObject("WinnerContinue") ? "WinnerContinue" : "LoserContinue");
        Require(_game.RunUntil([&level] { return !level; }, 5s), "The result screen led nowhere");
    }

    void ClaimChest() {
        Press("OpenChest");
        Press("ClaimChest");
        ++_report.Chests;
    }

    void Press(const std::string& button) {
        // The wait gives the button time to appear. The picture comes before the tap, so a press
        // that fails still leaves an image of the screen it failed on.
        _game.RunFor(LookingTime);
        Picture(button);
        Require(_game.TapButton(button), "There is no button " + button + " to press");
    }

    void Picture(std::string_view what) {
        if (_request.ShotsFolder.empty())
            return;
        std::filesystem::create_directories(_request.ShotsFolder);
        // With seed 3, a fifth picture called Deck becomes journey-3-005-Deck.png, so the names
        // sort in the order they were taken.
        _game.SaveScreenshot(
            fmt::format("{}/journey-{}-{:03}-{}.png", _request.ShotsFolder, _request.Seed, ++_pictures, what));
    }

    static void Require(bool condition, const std::string& otherwise) {
        if (!condition)
            throw std::runtime_error(otherwise);
    }

    const JourneyRequest& _request;
    MatchHarness& _game;
    JourneyReport& _report;
    int _pictures = 0;
};

} // namespace

JourneyReport RunJourney(const JourneyRequest& request) {
    MatchHarness game({.Seed = request.Seed, .DataFolder = request.DataFolder, .WindowSize = request.WindowSize});
    JourneyReport report;
    try {
        Journey(request, game, report).Travel();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // Quitting comes before the errors are taken, so that whatever it logs is reported too.
    Runtime::Current().Quit();
    report.Errors = game.TakeErrors();
    return report;
}

std::string JourneyReport::ToJsonLine() const {
    std::vector<long> seconds;
    for (const Seconds time : TutorialTimes)
        seconds.push_back(std::lround(time.count()));
    return nlohmann::ordered_json{
        {"finished", Finished},      {"tutorial_levels", TutorialLevels}, {"chests", Chests},
        {"errors", Errors.size()},   {"tutorial_wins", TutorialWins},     {"tutorial_seconds", seconds},
        {"cards_dealt", CardsDealt},
    }
        .dump();
}

} // namespace Halvik::Testing

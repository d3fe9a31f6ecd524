/*
 * Runs the game's runtime frame by frame on a clock of its own. A step moves the clock and then
 * runs a frame; input sent before it waits in _events until it is polled, which hands over the
 * queue and leaves it empty. Log lines come in through the redirect, and errors are kept a second
 * time until they are taken.
 */
#include "support/harness.h"

#include "engine/render/screenshot.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace Halvik::Testing {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "vexlings-XXXXXX") {
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("Cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

// The redirect is declared after the lists that it writes to, and the runtime last of all. So the
// runtime goes first on destruction, while the clock, the seeds and the log still exist.
Harness::Harness(HarnessOptions options)
    : _options(std::move(options)), _seeds(_options.Seed),
      _redirect([this, echo = std::getenv("VEXLINGS_LOG") != nullptr](LogLevel level, std::string_view text) {
          _log.push_back({level, std::string(text)});
          if (level == LogLevel::Error)
              _errors.emplace_back(text);
          if (echo)
              fmt::print(stderr, "{:8.2f} {}\n", _clock.count(), text);
      }) {
    if (_options.DataFolder.empty())
        _options.DataFolder = _temporary.Path();
    if (_options.ContentFolder.empty())
        _options.ContentFolder = GameContentFolder();
    StartRuntime();
}

Harness::~Harness() = default;

std::string Harness::GameContentFolder() {
    return VEXLINGS_CONTENT_FOLDER;
}

void Harness::StartRuntime() {
    _runtime.emplace(RuntimeSetup{
        .Clock = [this] { return _clock; },
        .Seeds = [this] { return _seeds.NextBits(); },
        .Input = this,
        .DataFolder = _options.DataFolder,
        .ContentFolder = _options.ContentFolder,
        .Aspect = static_cast<float>(_options.WindowSize.x) / static_cast<float>(_options.WindowSize.y),
    });
}

void Harness::Restart() {
    _runtime->Quit();
    _runtime.reset();
    // Input queued for the old runtime must not reach the new one; the clock, the seeds and the
    // log carry on.
    _events.clear();
    StartRuntime();
}

void Harness::Step(Seconds frameTime) {
    _clock += frameTime;
    RunFrame();
}

void Harness::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        Step();
}

void Harness::RunFor(Seconds duration) {
    // Rounded because the quotient can fall just short of a whole number: 0.5 s gives 30 frames,
    // where truncation could give 29.
    RunFrames(static_cast<int>(std::lround(duration / FrameTime)));
}

bool Harness::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is asked once more after the last step, so one that comes true right at the
    // limit still counts.
    for (const Seconds end = _clock + limit; !condition(); Step()) {
        if (_clock >= end)
            return false;
    }
    return true;
}

void Harness::Press(Vector2 point, int finger) {
    // Keeps the last point of each finger, since Release has to send one without being given it.
    _fingers.resize(std::max<std::size_t>(_fingers.size(), finger + 1));
    Send(PointerEvent{PointerEvent::Kind::Down, finger, _fingers[finger] = point});
}

void Harness::DragTo(Vector2 point, int finger) {
    Send(PointerEvent{PointerEvent::Kind::Move, finger, _fingers.at(finger) = point});
}

void Harness::Release(int finger) {
    Send(PointerEvent{PointerEvent::Kind::Up, finger, _fingers.at(finger)});
}

void Harness::PressKey(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

void Harness::Tap(Vector2 point) {
    Press(point);
    Step();
    Release();
    Step();
}

void Harness::SaveScreenshot(const std::string& path) const {
    TakeScreenshot(_options.WindowSize).SavePng(path);
}

int Harness::CountLogged(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(_log, [part](const LogLine& line) { return line.Text.find(part) != std::string::npos; }));
}

std::vector<std::string> Harness::TakeErrors() {
    return std::exchange(_errors, {});
}

std::vector<InputEvent> Harness::Poll() {
    return std::exchange(_events, {});
}

} // namespace Halvik::Testing

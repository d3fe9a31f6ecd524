#pragma once

#include "engine/input/input_source.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/runtime.h"
#include "engine/scene/scene_manager.h"

#include <optional>

namespace Halvik::Testing {

/// A folder of its own under the system's temporary one, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

struct LogLine {
    LogLevel Level;
    std::string Text;
};

struct HarnessOptions {
    std::uint64_t Seed = 1;
    /// Empty: a temporary folder.
    std::string DataFolder{};
    /// Empty: the game's own content.
    std::string ContentFolder{};
    Vector2Int WindowSize{1280, 720};
};

/// The real runtime without a window, on a clock that moves only when a frame is stepped. It takes touches and keys
/// and keeps the log; set VEXLINGS_LOG in the environment to see that too.
class Harness : private IInputSource {
public:
    static constexpr Seconds FrameTime{1.0 / 60};

    explicit Harness(HarnessOptions options = {});
    ~Harness() override;

    /// Quits, and starts a new runtime on the same data folder.
    void Restart();
    const std::string& DataFolder() const { return _options.DataFolder; }
    static std::string GameContentFolder();

    void Step(Seconds frameTime = FrameTime);
    void RunFrames(int frames);
    void RunFor(Seconds duration);
    /// Whether the condition came true within the limit. It is asked before every frame.
    bool RunUntil(const std::function<bool()>& condition, Seconds limit);

    // These reach the game in the next frame. Points are on the game's screen: 1080 high, y up.

    void Press(Vector2 point, int finger = 0);
    void DragTo(Vector2 point, int finger = 0);
    void Release(int finger = 0);
    void PressKey(Key key);
    void Send(const InputEvent& event) { _events.push_back(event); }
    /// Presses for one frame and releases in the next.
    void Tap(Vector2 point);

    /// Writes what the window would show now to a PNG file. Set the size in the options.
    void SaveScreenshot(const std::string& path) const;

    const std::vector<LogLine>& LogLines() const { return _log; }
    int CountLogged(std::string_view part) const;
    /// The error lines, caught exceptions included, since they were last taken.
    std::vector<std::string> TakeErrors();
    void ClearLog() { _log.clear(); }

protected:
    /// Every step goes through here, for whoever wants to draw or time it.
    virtual void RunFrame() { _runtime->RunFrame(); }

private:
    std::vector<InputEvent> Poll() override;
    void StartRuntime();

    TemporaryFolder _temporary;
    HarnessOptions _options;
    RandomGenerator _seeds;
    Seconds _clock{};
    std::vector<InputEvent> _events;
    std::vector<Vector2> _fingers;
    std::vector<LogLine> _log;
    std::vector<std::string> _errors;
    LogRedirect _redirect;
    std::optional<Runtime> _runtime;
};

} // namespace Halvik::Testing

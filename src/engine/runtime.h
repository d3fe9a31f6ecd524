#pragma once

#include "engine/math/vector.h"
#include "engine/reactive/subject.h"
#include "engine/runtime_local.h"

#include <cstdint>
#include <string>

namespace Halvik::Engine {

class IInputSource;

/// Everything a runtime takes from outside. The game passes the real thing; tests pass what they can step by hand.
struct RuntimeSetup {
    std::function<Seconds()> Clock;
    std::function<std::uint64_t()> Seeds;
    /// Must outlive the runtime.
    IInputSource* Input = nullptr;
    /// Where saves go.
    std::string DataFolder;
    std::string ContentFolder;
    /// Width over height.
    float Aspect = 16.0f / 9;
    /// Draws the frame. Without it nothing is drawn.
    Callback Draw{};
};

/// One running game: the frame loop and the lifetime of all its state. There is one at a time.
class Runtime {
public:
    static constexpr float ScreenHeight = 1080;

    explicit Runtime(RuntimeSetup setup);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Throws when there is none.
    static Runtime& Current();

    /// These two come after the components' hooks, so a service hears last.
    Subject<bool> FocusChanged;
    Subject<> Quitting;

    void RunFrame();
    /// Delivers a focus loss, then the quit hooks. No frame runs afterwards.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

    /// The game's screen, whatever the window's size in pixels: 1080 high, y up.
    Vector2 ScreenSize() const { return {std::round(ScreenHeight * _setup.Aspect), ScreenHeight}; }
    const std::string& DataFolder() const { return _setup.DataFolder; }
    const std::string& ContentFolder() const { return _setup.ContentFolder; }
    std::uint64_t NextSeed() const { return _setup.Seeds(); }
    /// Whoever calls RunFrame keeps to it.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

private:
    friend void Detail::KeepForRuntime(void*& slot, std::shared_ptr<void> value);

    struct Local {
        void** Slot;
        std::shared_ptr<void> Value;
    };

    void ReadInput();
    void SetFocus(bool hasFocus);

    RuntimeSetup _setup;
    std::vector<Local> _locals;
    int _targetFrameRate = 60;
    bool _hasFocus = true;
    bool _hasQuit = false;
};

} // namespace Halvik::Engine

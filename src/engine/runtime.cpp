/*
 * Runs the frame loop and owns the state that ends with it. RunFrame reads input, then goes
 * through scene activation, physics, updates, layout, cameras, drawing and destruction in a fixed
 * order. Values made through RuntimeLocal are kept in a list that the destructor empties from the
 * back, after the scenes have been shut down. The pointer `current` is how the rest of the engine
 * reaches the running instance.
 */
#include "engine/runtime.h"

#include "engine/input/input.h"
#include "engine/physics/simulation.h"
#include "engine/reactive/scheduler.h"
#include "engine/render/camera_brain.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/frame_clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_handler.h"

#include <stdexcept>
#include <utility>

namespace Halvik::Engine {
namespace {

Runtime* current = nullptr;

} // namespace

void Detail::KeepForRuntime(void*& slot, std::shared_ptr<void> value) {
    auto& locals = Runtime::Current()._locals;
    slot = value.get();
    // A value whose constructor asked for other locals is pushed after them, and therefore ends
    // before them.
    locals.push_back({&slot, std::move(value)});
}

Runtime::Runtime(RuntimeSetup setup) : _setup(std::move(setup)) {
    if (current)
        throw std::logic_error("Another runtime is still running");
    // Must be set before the clock is fetched, since RuntimeLocal stores its value through
    // Current.
    current = this;
    RuntimeLocal<FrameClock>().Start(_setup.Clock());
}

Runtime::~Runtime() {
    SceneManager::Get().ShutDown();
    while (!_locals.empty()) {
        // The entry leaves the list and its slot is cleared before the value dies at the end of
        // the loop body. A destructor that makes a new local can thus append to the list, and the
        // loop will take that one too.
        const Local last = std::move(_locals.back());
        _locals.pop_back();
        *last.Slot = nullptr;
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current)
        throw std::logic_error("No runtime is running");
    return *current;
}

void Runtime::RunFrame() {
    auto& clock = RuntimeLocal<FrameClock>();
    auto& components = RuntimeLocal<Lifecycle>();
    auto& scheduler = RuntimeLocal<Scheduler>();

    ReadInput();
    // Catches a quit that came with the input. One called later, from an update hook for instance,
    // lets the frame run to its end.
    if (_hasQuit)
        return;
    clock.BeginFrame(_setup.Clock());
    SceneManager::Get().ActivateLoadedScenes();

    components.RunFirstFrames();

    while (clock.TakeStep()) {
        components.RunPhysicsStep();
        scheduler.PhysicsStep.Emit();
        Simulation::Step(clock.FixedStep);
    }
    Simulation::Interpolate(clock.StepFraction());

    PointerHandler::DeliverTouches();

    components.RunUpdate();
    scheduler.Update.Emit();
    scheduler.FireTimers();
    Tweens::Advance();

    components.RunLateUpdate();
    scheduler.LateUpdate.Emit();
    Layout::ArrangeInvalid();
    CameraBrain::SteerAll();

    if (_setup.Draw)
        _setup.Draw();
    scheduler.EndOfFrame.Emit();
    // Comes last, so what was marked during the frame is still there for drawing and for the
    // end-of-frame listeners.
    components.DestroyMarked();
}

void Runtime::ReadInput() {
    Input& input = Input::Get();
    for (const InputEvent& event : _setup.Input->Poll()) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event))
            input.Queue(*pointer);
        else if (const auto* key = std::get_if<KeyEvent>(&event))
            input.Queue(*key);
        else if (const auto* focus = std::get_if<FocusEvent>(&event))
            SetFocus(focus->HasFocus);
        else
            Quit();
    }
    input.BeginFrame();
}

void Runtime::SetFocus(bool hasFocus) {
    // Repeated reports of the same state are dropped, and so is any change after the quit.
    if (_hasQuit || std::exchange(_hasFocus, hasFocus) == hasFocus)
        return;
    Lifecycle::Broadcast([hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
    FocusChanged.Emit(hasFocus);
}

void Runtime::Quit() {
    // Has to precede setting _hasQuit, after which SetFocus does nothing.
    SetFocus(false);
    // Set before the hooks run, so a hook that calls Quit again does not start a second round.
    if (std::exchange(_hasQuit, true))
        return;
    Lifecycle::Broadcast([](Component& component) { component.OnQuit(); });
    Quitting.Emit();
}

} // namespace Halvik::Engine

/*
 * Turns changes of a component's own switch or of its object's activity into the hooks they make
 * due. _created and _started are set once and stay, while _running follows the two switches. Each
 * flag changes before its hook is called, so a hook that switches something again finds the new
 * state.
 */
#include "engine/scene/component.h"

#include "engine/runtime_local.h"
#include "engine/scene/lifecycle.h"

namespace Halvik::Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_object)
        SyncActivity();
}

void Component::Destroy() {
    RuntimeLocal<Lifecycle>().MarkForDestruction(*this);
}

void Component::EnsureStarted() {
    if (_started || !_running)
        return;
    _started = true;
    RuntimeLocal<Lifecycle>().Enlist(*this);
    Call([this] { OnFirstFrame(); });
}

std::string Component::DebugName() const {
    return _object ? _object->Name() + " (" + Owner::DebugName() + ")" : Owner::DebugName();
}

void Component::SyncActivity() {
    if (!_created && _object->ActiveInHierarchy()) {
        _created = true;
        Call([this] { OnCreate(); });
    }

    const bool shouldRun = _enabled && _object->ActiveInHierarchy();
    if (shouldRun == _running)
        return;
    _running = shouldRun;
    // If it is switched off before its turn, EnsureStarted passes it over, and the next switching
    // on queues it again.
    if (_running && !_started)
        RuntimeLocal<Lifecycle>().QueueFirstFrame(*this);
    Call([this] { _running ? OnEnable() : OnDisable(); });
}

void Component::TearDown() {
    // Switching off first puts OnDisable ahead of OnDestroy.
    SetEnabled(false);
    if (_created)
        Call([this] { OnDestroy(); });
}

} // namespace Halvik::Engine

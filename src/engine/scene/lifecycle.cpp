/*
 * Hands out hooks from lists of weak references and sorts out entries whose target is gone. The
 * queues for first frames and destruction are swapped out before they are walked, and the walk
 * repeats until the hooks add nothing more. The lists for steps and updates persist, and a
 * component enters them once, through Enlist, when it starts.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/scene_manager.h"

#include <utility>

namespace Halvik::Engine {

void Lifecycle::Enlist(Component& component) {
    if (component._hooks.PhysicsStep)
        _stepping.emplace_back(component);
    if (component._hooks.Update)
        _updating.emplace_back(component);
    if (component._hooks.LateUpdate)
        _lateUpdating.emplace_back(component);
}

void Lifecycle::RunFirstFrames() {
    while (!_starting.empty()) {
        for (const auto& component : std::exchange(_starting, {})) {
            if (component)
                component->EnsureStarted();
        }
    }
}

void Lifecycle::Run(Components& components, void (Component::*hook)()) {
    std::erase_if(components, [](const auto& component) { return !component; });
    // By index: a hook may start further components, which join from the next pass on.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        // Refers to the component and not to its Ref, because the vector may grow during the hook
        // and move its elements.
        Component& component = *components[i];
        if (component._running)
            component.Call([&] { (component.*hook)(); });
    }
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& hook) {
    for (const auto& component : FindComponents<Component>()) {
        if (component->_running)
            component->Call([&] { hook(*component); });
    }
}

void Lifecycle::DestroyMarked() {
    // Hooks that run during destruction may mark further targets, so both lists are tested again.
    // An entry whose target went along with an earlier one reads as empty and is skipped.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (component)
                component->Object().Detach(*component);
        }
        for (const auto& object : std::exchange(_doomedObjects, {})) {
            if (object)
                object->DestroyNow();
        }
    }
}

} // namespace Halvik::Engine

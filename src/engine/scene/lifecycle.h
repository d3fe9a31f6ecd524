#pragma once

#include "engine/scene/component.h"

namespace Halvik::Engine {

/// Knows which components are due which hook, and what is to be destroyed. The runtime drives it. Within one pass,
/// components are called in the order of their first frames.
class Lifecycle {
public:
    std::uint64_t NextCreationIndex() { return _created++; }
    void QueueFirstFrame(Component& component) { _starting.emplace_back(component); }
    void Enlist(Component& component);
    void MarkForDestruction(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void MarkForDestruction(Component& component) { _doomedComponents.emplace_back(component); }

    /// Includes the components that these hooks themselves bring to life.
    void RunFirstFrames();
    void RunPhysicsStep() { Run(_stepping, &Component::OnPhysicsStep); }
    void RunUpdate() { Run(_updating, &Component::OnUpdate); }
    void RunLateUpdate() { Run(_lateUpdating, &Component::OnLateUpdate); }
    /// Calls every running component of the loaded scenes.
    static void Broadcast(const std::function<void(Component&)>& hook);
    void DestroyMarked();

private:
    using Components = std::vector<Ref<Component>>;

    static void Run(Components& components, void (Component::*hook)());

    std::uint64_t _created = 0;
    Components _starting;
    Components _stepping;
    Components _updating;
    Components _lateUpdating;
    Components _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
};

} // namespace Halvik::Engine

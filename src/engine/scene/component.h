#pragma once

#include "engine/injection/container.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace Halvik::Engine {

class Collider2D;
struct Collision2D;

/// A piece of behaviour on a scene object. The constructor takes what is authored and touches nothing else: the
/// object, its other components and the services are there from Inject on. The engine calls the hooks, and only on
/// components that override them; an exception ends that one call.
class Component : public Owner {
public:
    /// Takes services, before any other hook and whether the object is active or not.
    virtual void Inject(Container& /*services*/) {}
    /// When the object is first active, parents before children.
    virtual void OnCreate() {}
    /// Whenever the component becomes enabled on an active object, and when that ends.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first update, step or contact.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerStay(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}

    /// The object's world placement changed because `moved`, which is the object or one above it, was placed anew.
    /// Only while running, and it must leave the hierarchy as it is.
    virtual void OnMoved(const SceneObject& /*moved*/) {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    SceneObject& Object() const { return *_object; }
    Scene& GetScene() const { return _object->GetScene(); }
    Vector3 Position() const { return _object->Position(); }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return _object->GetComponentInChildren<T>(search);
    }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsRunning() const { return _running; }
    /// Counts up with every component made, for orders that must not depend on addresses.
    std::uint64_t CreationIndex() const { return _creationIndex; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Runs the first-frame hook now if it is still due. For engine code about to deliver something mid-frame.
    void EnsureStarted();

    std::string DebugName() const override;

private:
    friend class Scene;
    friend class SceneObject;
    friend class Lifecycle;

    /// Calls the hooks that a change of the object's or the component's switch has made due.
    void SyncActivity();
    void TearDown();

    template <class F>
    void Call(F&& hook) {
        try {
            hook();
        } catch (const std::exception& error) {
            ReportException(*Life(), error);
        }
    }

    SceneObject* _object = nullptr;
    std::uint64_t _creationIndex = 0;
    FrameHooks _hooks;
    bool _enabled = true;
    bool _injected = false;
    bool _created = false;
    bool _running = false;
    bool _started = false;
};

// Taking the address of a hook gives a pointer to a member of Component only where nobody has overridden it.
template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    using Inherited = void (Component::*)();
    using InheritedMove = void (Component::*)(const SceneObject&);
    // clang-format off
    constexpr FrameHooks Hooks{
        .PhysicsStep = !requires { { &T::OnPhysicsStep } -> std::same_as<Inherited>; },
        .Update = !requires { { &T::OnUpdate } -> std::same_as<Inherited>; },
        .LateUpdate = !requires { { &T::OnLateUpdate } -> std::same_as<Inherited>; },
        .Moved = !requires { { &T::OnMoved } -> std::same_as<InheritedMove>; },
    };
// clang-format on
auto component = std::make_unique<T>(std::forward<Args>(args)...);
T& added = *component;
Attach(std::move(component), Hooks);
return added;
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get()))
            return Ref<T>(*match, *component);
    }
    return nullptr;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Search search) const {
    Ref<T> found = GetComponent<T>();
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
        if ((*child)->_activeSelf || search == Search::IncludeInactive)
            found = (*child)->GetComponentInChildren<T>(search);
    }
    return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
    Ref<T> found = GetComponent<T>();
    return found || !_parent ? found : _parent->GetComponentInParent<T>();
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Search search) const {
    std::vector<Ref<T>> found;
    Visit(search, [&found](const SceneObject& object) {
        for (const auto& component : object._components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(*match, *component);
        }
    });
    return found;
}

} // namespace Halvik::Engine

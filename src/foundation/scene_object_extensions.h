#pragma once

#include "engine/platform/mesh_renderer.h"
#include "engine/scene/scene_manager.h"

/// Common chores on scene objects, their components and their materials.
namespace Halvik::Utils::SceneObjectExtensions {

template <class T>
T* NullIfDestroyed(const Ref<T>& item) {
    return item.Get();
}

void ClearChildren(const SceneObject& t);

/// Destroys the entries themselves, be they objects or components, and empties the list.
template <class T>
std::vector<Ref<T>>& ClearObjectList(std::vector<Ref<T>>& list) {
    for (const Ref<T>& entry : list) {
        if (entry)
            entry->Destroy();
    }
    list.clear();
    return list;
}

/// Destroys the object of every component and empties the list.
template <std::derived_from<Component> T>
void ClearObjects(std::vector<Ref<T>>& components) {
    for (const Ref<T>& component : components) {
        if (component)
            component->Object().Destroy();
    }
    components.clear();
}

template <class T>
T& GetOrAddComponent(SceneObject& go) {
    const Ref<T> existing = go.GetComponent<T>();
    return existing ? *existing : go.AddComponent<T>();
}

SceneObject& SetLayer(SceneObject& go, Layer layer, bool recursive);

/// Parks the object under an inactive holder, which takes it out of play without touching its own switch.
SceneObject& HideVisualInstantiateReady(SceneObject& go);
/// Marks the object hidden, moves it far out of sight and makes it a root.
SceneObject& Hide(SceneObject& go);
SceneObject& HideInHierarchy(SceneObject& go);
/// Clears the mark; position and parent stay as they are.
SceneObject& Unhide(SceneObject& go);

Material& ChangeColor(Material& m, Color c);
Material& ChangeColor(Material& m, const std::function<Color(Color)>& c);
Material& ChangeTexture(Material& m, Sprite t);
/// Gives the renderer recoloured copies of its materials, so that others who share them are not affected.
void Recolor(MeshRenderer& meshRenderer, Color color);

namespace Detail {

/// Hears how each search went. It checks nothing: finding no component is no error, optional or not.
template <class T>
void AssertComponent(const SceneObject& /*gameObject*/, Ref<T>& /*component*/, std::string_view /*noun*/,
                     bool /*optional*/) {}

} // namespace Detail

// Each of these fills an empty `component` by its own search.

template <class T>
void EnsureComponent(const SceneObject& gameObject, Ref<T>& component, bool optional = false) {
    if (!component)
        component = gameObject.GetComponent<T>();
    Detail::AssertComponent(gameObject, component, "attached", optional);
}

template <class T>
void EnsureComponentInChildren(const SceneObject& gameObject, Ref<T>& component, bool optional = false) {
    if (!component)
        component = gameObject.GetComponentInChildren<T>();
    Detail::AssertComponent(gameObject, component, "child", optional);
}

template <class T>
void EnsureComponentInParent(const SceneObject& gameObject, Ref<T>& component, bool optional = false) {
    if (!component)
        component = gameObject.GetComponentInParent<T>();
    Detail::AssertComponent(gameObject, component, "parent", optional);
}

template <class T>
void EnsureAndFindComponent(const SceneObject& gameObject, Ref<T>& component, bool optional = false) {
    if (!component)
        component = FindComponent<T>();
    Detail::AssertComponent(gameObject, component, "in scene", optional);
}

} // namespace Halvik::Utils::SceneObjectExtensions

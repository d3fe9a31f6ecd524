#pragma once

#include "engine/scene/component.h"

/// Makers of a scene object that carries one component.
namespace Halvik::Utils::SceneObjectUtils {

/// A type's name without the namespaces and classes around it.
std::string OwnName(const std::type_info& type);

/// Without a name the object is called after the component's type.
template <class T>
T& CreateComponentObject(SceneObject* parent = nullptr, std::string name = OwnName(typeid(T))) {
    SceneObject& object = parent ? parent->CreateChild(std::move(name)) : SceneObject::Create(std::move(name));
    return object.AddComponent<T>();
}

template <class T>
T& CreateInvisibleComponentInstance(std::string name = "T_component_instance") {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetHiddenInHierarchy(true);
    return object.AddComponent<T>();
}

} // namespace Halvik::Utils::SceneObjectUtils

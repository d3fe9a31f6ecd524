/*
 * Runs a stored builder inside SceneObject::Assemble, and keeps one instance, built on first
 * request, below the prototype shelf.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene_manager.h"

#include <stdexcept>

namespace Halvik::Engine::Detail {

Owner& Blueprint::Instantiate(const Placement& placement) const {
    Owner* built = nullptr;
    SceneObject::Assemble(_name, placement.Parent, [&](SceneObject& object) {
        built = &_build(object);
        // Set after the builder has run, so it overrides the builder's position, yet before any
        // creation hook.
        if (placement.Position)
            object.SetPosition(*placement.Position);
    });
    return *built;
}

const Owner& Blueprint::Prototype() const {
    if (!_prototype)
        _prototype = Instantiate({.Parent = &SceneManager::Get().PrototypeShelf()});
    return *_prototype;
}

const Blueprint& Require(const std::shared_ptr<const Blueprint>& blueprint) {
    if (!blueprint)
        throw std::logic_error("Used an empty Template");
    return *blueprint;
}

} // namespace Halvik::Engine::Detail

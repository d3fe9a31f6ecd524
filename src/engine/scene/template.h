#pragma once

#include "engine/scene/component.h"

namespace Halvik::Engine {

/// Where a new object goes. What is left out stays as its builder set it, relative to the parent.
struct Placement {
    /// None: the root of the active scene.
    SceneObject* Parent = nullptr;
    /// In the world.
    std::optional<Vector3> Position{};
};

namespace Detail {

/// The part of a template that does not depend on its type. Copies of a template share one.
class Blueprint {
public:
    using Builder = std::function<Owner&(SceneObject&)>;

    Blueprint(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    const std::string& Name() const { return _name; }
    Owner& Instantiate(const Placement& placement) const;
    const Owner& Prototype() const;

private:
    std::string _name;
    Builder _build;
    mutable Ref<Owner> _prototype;
};

/// Throws for an empty template.
const Blueprint& Require(const std::shared_ptr<const Blueprint>& blueprint);

} // namespace Detail

/// A name and a function that builds an object. T is what the builder returns: the object's main component, or the
/// SceneObject itself. Copies are cheap, and T may be only declared where the template is merely stored.
template <class T>
class Template {
public:
    /// An empty template, which cannot be instantiated.
    Template() = default;

    /// The builder is handed a new object of that name, and returns a T&.
    template <class Builder>
    Template(std::string name, Builder build)
        : _blueprint(std::make_shared<Detail::Blueprint>(std::move(name),
                                                         [build = std::move(build)](SceneObject& object) -> Owner& {
                                                             T& built = build(object);
                                                             return built;
                                                         })) {}

    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Template(const Template<U>& other)
        : _blueprint(other._blueprint) {}

    explicit operator bool() const { return _blueprint != nullptr; }
    const std::string& Name() const { return Detail::Require(_blueprint).Name(); }

    /// Builds, places, injects, and then runs the creation hooks.
    T& Instantiate(const Placement& placement = {}) const {
        return static_cast<T&>(Detail::Require(_blueprint).Instantiate(placement));
    }

    /// One instance that never comes to life, for code that must read what the template builds.
    const T& Prototype() const { return static_cast<const T&>(Detail::Require(_blueprint).Prototype()); }

    friend bool operator==(const Template&, const Template&) = default;

private:
    template <class>
    friend class Template;

    std::shared_ptr<const Detail::Blueprint> _blueprint;
};

} // namespace Halvik::Engine

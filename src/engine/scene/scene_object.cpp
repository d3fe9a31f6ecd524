/*
 * Keeps the scene tree. An object is owned by its parent's child list or, as a root, by its
 * scene's list, and Siblings picks which of the two applies. Switching, creating and relinking end
 * in RefreshActivity, which settles the flags before components follow. The placement setters end
 * in Moved, which marks cached world matrices as stale and then tells running components. While an
 * object or anything above it is being built, injection and activation wait, and the outermost
 * Assemble catches up on them for everything below.
 */
#include "engine/scene/scene_object.h"

#include "engine/runtime_local.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Halvik::Engine {
namespace {

/// A parent squashed flat on an axis leaves that axis as it is.
Vector3 Unscaled(Vector3 scale, Vector3 by) {
    // Scale (2, 3, 1) by (4, 0, 1) gives (0.5, 3, 1): the zero axis is passed through instead of
    // becoming infinite.
    const auto axis = [](float value, float divisor) { return divisor == 0 ? value : value / divisor; };
    return {axis(scale.x, by.x), axis(scale.y, by.y), axis(scale.z, by.z)};
}

} // namespace

SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent)
    : _name(std::move(name)), _scene(&scene), _parent(parent) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Spawn(std::string name, Scene& scene, SceneObject* parent) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), scene, parent));
    SceneObject& object = *owned;
    object.Siblings().push_back(std::move(owned));
    // The flag starts as false, so this switches the object on if its surroundings are active. It
    // holds no components yet, so no hook runs.
    object.RefreshActivity();
    return object;
}

SceneObject& SceneObject::Create(std::string name) {
    return SceneManager::Get().ActiveScene().CreateObject(std::move(name));
}

SceneObject& SceneObject::CreateChild(std::string name, Vector3 localPosition) {
    SceneObject& child = Spawn(std::move(name), *_scene, this);
    // Written without Moved: the world matrix of a new object is stale anyway, and there is no
    // component to tell.
    child._local.Position = localPosition;
    return child;
}

SceneObject& SceneObject::Assemble(std::string name, SceneObject* parent,
                                   const std::function<void(SceneObject&)>& build) {
    SceneObject& object = parent ? parent->CreateChild(std::move(name)) : Create(std::move(name));
    object._beingBuilt = true;
    // Creation has already switched the object on. Unless the flag is taken back, the refresh
    // after the build finds no change and never reaches the components added meanwhile.
    object._activeInHierarchy = false;
    try {
        build(object);
    } catch (...) {
        // The object still counts as being built, so it cannot become active while it waits for
        // its destruction.
        object.Destroy();
        throw;
    }
    object._beingBuilt = false;

    // With its own mark cleared, this asks about the parents and the scene. A nested object stops
    // here, and the outer Assemble covers it, as both steps go through the whole subtree.
    if (!object.IsBeingBuilt()) {
        object.InjectServices();
        object.RefreshActivity();
    }
    return object;
}

bool SceneObject::IsBeingBuilt() const {
    return _beingBuilt || (_parent ? _parent->IsBeingBuilt() : _scene->_beingBuilt);
}

void SceneObject::InjectServices() {
    for (Component* component : ComponentsBelow()) {
        // Marked before the call, so a component that adds another while being injected is not
        // injected again by the nested Attach.
        if (!std::exchange(component->_injected, true))
            component->Call([&] { component->Inject(_scene->Services()); });
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component, FrameHooks hooks) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._hooks = hooks;
    added._creationIndex = RuntimeLocal<Lifecycle>().NextCreationIndex();
    if (!IsBeingBuilt()) {
        // Services come first, so the hooks that SyncActivity may run can already use them.
        InjectServices();
        added.SyncActivity();
    }
}

void SceneObject::Detach(Component& component) {
    component.TearDown();
    component.EndLifetime();
    // Looked up only after the last hooks, which may have changed the list and so made an earlier
    // iterator invalid.
    const auto slot = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    // Taken out of the list first, so the component is deleted on return, when the list no longer
    // shows it.
    const std::unique_ptr<Component> doomed = std::move(*slot);
    _components.erase(slot);
}

std::vector<Component*> SceneObject::ComponentsBelow() const {
    std::vector<Component*> components;
    Visit(Search::IncludeInactive, [&components](const SceneObject& object) {
        for (const auto& component : object._components)
            components.push_back(component.get());
    });
    return components;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active)
        RefreshActivity();
}

// All flags change before the first hook runs, so hooks see a settled hierarchy and may change it again.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    for (Component* component : affected)
        component->SyncActivity();
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected) {
    // The parent's flag is already up to date, because the walk goes from the top down.
    const bool active = _activeSelf && !_beingBuilt && (_parent ? _parent->_activeInHierarchy : !_scene->_beingBuilt);
    // If this flag stays the same, so do those below. A child that is itself switched off ends the
    // walk here when its parent is switched on.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->UpdateActiveFlags(affected);
}

void SceneObject::Destroy() {
    RuntimeLocal<Lifecycle>().MarkForDestruction(*this);
}

void SceneObject::DestroyAfter(Seconds delay) {
    After(delay, [this] { Destroy(); });
}

void SceneObject::DestroyNow() {
    // Components are switched off first, then all are torn down, and only then does the first
    // lifetime end. The list is collected anew for each pass, since hooks may change it.
    SetActive(false);
    for (Component* component : ComponentsBelow())
        component->TearDown();

    for (Component* component : ComponentsBelow())
        component->EndLifetime();
    Visit(Search::IncludeInactive, [](SceneObject& object) { object.EndLifetime(); });
    // The returned pointer is dropped, which deletes this object. Nothing may use a member after
    // this line.
    Unlink();
}

void SceneObject::KeepAcrossLoads() {
    // SetParent would not do: for an object that is already a root, a null parent is no change,
    // and it would stay in its scene.
    Relink(SceneManager::Get().PersistentScene(), nullptr, Keep::World);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // Starts at the new parent itself, so an object cannot become its own parent either. A cycle
    // would cut the branch off from the scene. The check comes before any change.
    for (const SceneObject* above = parent; above; above = above->_parent) {
        if (above == this)
            throw std::invalid_argument(_name + " cannot be put below itself");
    }
    if (parent != _parent)
        Relink(parent ? *parent->_scene : *_scene, parent, keep);
}

SceneObject::Objects& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

std::unique_ptr<SceneObject> SceneObject::Unlink() {
    Objects& siblings = Siblings();
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

void SceneObject::Relink(Scene& scene, SceneObject* parent, Keep keep) {
    if (keep == Keep::World) {
        // Reads the world placement while the old parent still applies. Under a new, unturned
        // parent at x = 3 with scale 2, an object at x = 5 with scale 1 gets local x = 1 and scale
        // 0.5.
        _local = {Position(), Rotation(), Scale()};
        if (parent) {
            _local = {parent->ToLocal(_local.Position), parent->Rotation().Inverse() * _local.Rotation,
                      Unscaled(_local.Scale, parent->Scale())};
        }
    }

    // Siblings depends on _parent and _scene: unlinking needs the old values, the push below the
    // new ones. Until then this pointer alone keeps the object alive.
    std::unique_ptr<SceneObject> self = Unlink();
    _parent = parent;
    Visit(Search::IncludeInactive, [&scene](SceneObject& object) { object._scene = &scene; });
    Siblings().push_back(std::move(self));
    // Comes before the refresh, so the old activity decides who hears of the move.
    Moved();
    RefreshActivity();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.emplace_back(*child);
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view name) const {
    Ref<SceneObject> found;
    Visit(Search::IncludeInactive, [&](SceneObject& object) {
        // Visit cannot be stopped early, so later matches are passed over to keep the first.
        if (!found && object._name == name)
            found = object;
    });
    return found;
}

void SceneObject::Visit(Search search, const std::function<void(SceneObject&)>& visitor) const {
    visitor(const_cast<SceneObject&>(*this));
    for (const auto& child : _children) {
        // Tests the child's own switch, not its state in the hierarchy, so a search that starts
        // below an inactive object still finds what is switched on there.
        if (child->_activeSelf || search == Search::IncludeInactive)
            child->Visit(search, visitor);
    }
}

void SceneObject::SetLocal(const Transform& local) {
    _local = local;
    Moved();
}

void SceneObject::SetLocalPosition(Vector3 position) {
    _local.Position = position;
    Moved();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    _local.Rotation = rotation;
    Moved();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    _local.Scale = scale;
    Moved();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Quaternion SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _local.Rotation : _local.Rotation;
}

void SceneObject::SetRotation(Quaternion rotation) {
    // With the parent turned by 90 degrees, a wanted 120 about the same axis becomes a local 30.
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 SceneObject::Scale() const {
    return _parent ? Scaled(_parent->Scale(), _local.Scale) : _local.Scale;
}

const Matrix& SceneObject::WorldMatrix() const {
    // Computed only when read after a move. The result refers to the cache, so a caller that needs
    // the old matrix after a move must copy it.
    if (std::exchange(_worldIsStale, false))
        _world = _parent ? _parent->WorldMatrix() * Matrix::From(_local) : Matrix::From(_local);
    return _world;
}

Vector2 SceneObject::DrawOffset() const {
    // An own offset replaces the inherited one and is not added to it, so even an own zero shields
    // the object from its parent's shift.
    if (_drawOffset)
        return *_drawOffset;
    return _parent ? _parent->DrawOffset() : Vector2::Zero;
}

void SceneObject::Moved() {
    // Goes first, so that OnMoved already reads the new world placement.
    InvalidateWorld();
    if (_activeInHierarchy)
        AnnounceMove(*this);
}

// Reading a world matrix refreshes all above it, so below a stale object everything is stale already.
void SceneObject::InvalidateWorld() {
    if (std::exchange(_worldIsStale, true))
        return;
    for (const auto& child : _children)
        child->InvalidateWorld();
}

void SceneObject::AnnounceMove(const SceneObject& moved) const {
    for (const auto& component : _components) {
        // The object that was moved is passed down unchanged, so a component can tell its own
        // object's move from that of one above.
        if (component->_hooks.Moved && component->_running)
            component->Call([&] { component->OnMoved(moved); });
    }
    for (const auto& child : _children) {
        if (child->_activeInHierarchy)
            child->AnnounceMove(moved);
    }
}

} // namespace Halvik::Engine

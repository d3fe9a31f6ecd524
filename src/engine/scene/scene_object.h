#pragma once

#include "engine/math/matrix.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Halvik::Engine {

class Component;
class Container;
class Scene;

enum class Search { ActiveOnly, IncludeInactive };

/// Which placement stays as it is when an object changes its parent.
enum class Keep { World, Local };

/// The frequent hooks that a component's class overrides.
struct FrameHooks {
    bool PhysicsStep = false;
    bool Update = false;
    bool LateUpdate = false;
    bool Moved = false;
};

/// A node of a scene: a name, a placement, children and components. It owns both. The templates that add and find
/// components are defined in component.h.
class SceneObject final : public Owner {
public:
    ~SceneObject() override;

    /// A new empty object at the root of the active scene.
    static SceneObject& Create(std::string name);
    /// Builds an object with all it holds, then injects services, then runs the creation hooks. Without a parent it
    /// goes to the root of the active scene. Inside another builder, the last two steps wait for the outermost one.
    static SceneObject& Assemble(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& build);
    SceneObject& CreateChild(std::string name, Vector3 localPosition = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    /// A mark for tools that list objects; it changes nothing in play.
    bool HiddenInHierarchy() const { return _hiddenInHierarchy; }
    void SetHiddenInHierarchy(bool hidden) { _hiddenInHierarchy = hidden; }

    bool ActiveSelf() const { return _activeSelf; }
    /// Its own switch and those of all objects above it are on, and it is not still being built.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// At the end of the frame, with its components and children.
    void Destroy();
    void DestroyAfter(Seconds delay);
    /// Moves the object to the root of the scene that no load replaces.
    void KeepAcrossLoads();

    Scene& GetScene() const { return *_scene; }
    /// Null for a root.
    SceneObject* Parent() const { return _parent; }
    /// Makes the object the last child of the parent, or a root of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(std::size_t index) const { return *_children.at(index); }
    /// A copy, so the caller may change the hierarchy while going through it.
    std::vector<Ref<SceneObject>> Children() const;
    /// The first object of that name at or below this one, active or not.
    Ref<SceneObject> Find(std::string_view name) const;
    /// This object and those below it, parents first. The visitor must not change the hierarchy.
    void Visit(Search search, const std::function<void(SceneObject&)>& visitor) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    /// T may be an interface. Empty when there is none.
    template <class T>
    Ref<T> GetComponent() const;
    /// These three start at the object itself, whether it is active or not.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const;
    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components.at(index); }

    const Transform& Local() const { return _local; }
    void SetLocal(const Transform& local);
    Vector3 LocalPosition() const { return _local.Position; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _local.Rotation; }
    void SetLocalRotation(Quaternion rotation);
    void SetLocalAngle(float degrees) { SetLocalRotation(Quaternion::AboutZ(degrees)); }
    Vector3 LocalScale() const { return _local.Scale; }
    void SetLocalScale(Vector3 scale);

    const Matrix& WorldMatrix() const;
    Vector3 Position() const { return WorldMatrix().Columns[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    /// The turn in the plane, in degrees counter-clockwise, from -180 to 180.
    float Angle() const { return Heading(Right().XY()); }
    void SetAngle(float degrees) { SetRotation(Quaternion::AboutZ(degrees)); }
    /// The scales down to this object multiplied, which ignores any skew.
    Vector3 Scale() const;
    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    Vector3 ToWorld(Vector3 localPoint) const { return WorldMatrix().MapPoint(localPoint); }
    Vector3 ToLocal(Vector3 worldPoint) const { return WorldMatrix().Inverse().MapPoint(worldPoint); }

    /// A shift in world units for the eye only, by which a body is drawn between its last two steps. It holds for
    /// everything below that has none of its own.
    Vector2 DrawOffset() const;
    void SetDrawOffset(std::optional<Vector2> offset) { _drawOffset = offset; }
    Vector3 DrawnPosition() const { return Position() + DrawOffset(); }

    std::string DebugName() const override { return _name; }

private:
    friend class Lifecycle;
    friend class Scene;

    using Objects = std::vector<std::unique_ptr<SceneObject>>;

    SceneObject(std::string name, Scene& scene, SceneObject* parent);
    static SceneObject& Spawn(std::string name, Scene& scene, SceneObject* parent);

    void Attach(std::unique_ptr<Component> component, FrameHooks hooks);
    void Detach(Component& component);
    Objects& Siblings() const;
    std::unique_ptr<SceneObject> Unlink();
    void Relink(Scene& scene, SceneObject* parent, Keep keep);
    std::vector<Component*> ComponentsBelow() const;

    bool IsBeingBuilt() const;
    void InjectServices();
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    void Moved();
    void InvalidateWorld();
    void AnnounceMove(const SceneObject& moved) const;
    /// Runs the last hooks of everything below, then deletes it all, this object included.
    void DestroyNow();

    std::string _name;
    std::string _tag;
    Layer _layer = DefaultLayer;
    Scene* _scene;
    SceneObject* _parent;
    Objects _children;
    std::vector<std::unique_ptr<Component>> _components;

    Transform _local;
    mutable Matrix _world;
    std::optional<Vector2> _drawOffset;
    mutable bool _worldIsStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _beingBuilt = false;
    bool _hiddenInHierarchy = false;
};

} // namespace Halvik::Engine

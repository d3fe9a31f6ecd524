#pragma once

#include "engine/scene/template.h"

#include <deque>

namespace Halvik::Utils {

/// Keeps idle clones of one template and hands out the one that has waited longest. It keeps no record of what it has
/// handed out, so a caller returns each clone exactly once. The clones belong to their scene.
class Pool {
public:
    /// With `dynamicSize` an empty pool makes a new clone on demand.
    Pool(bool dynamicSize, Template<Component> elementTemplate, int initialSize, Ref<SceneObject> defaultParent);

    /// An active clone under the given parent, or else the default one. Empty when a fixed pool has run out, and when
    /// the next clone is no T or has been destroyed.
    template <class T>
    Ref<T> GetElement(const Ref<SceneObject>& newParent = nullptr, bool worldPositionStays = true) {
        const Keep keep = worldPositionStays ? Keep::World : Keep::Local;
        const Ref<Component> next = TakeNext(keep);
        Ref<T> element = next.As<T>();
        if (element)
            HandOut(next->Object(), newParent, keep);
        return element;
    }

    void ReturnElement(Component& component);
    /// Destroys the pooled component of every idle clone; the objects stay.
    void Clear();

private:
    Component& MakeClone(Keep keep) const;
    Ref<Component> TakeNext(Keep keep);
    void HandOut(SceneObject& clone, const Ref<SceneObject>& newParent, Keep keep) const;

    std::deque<Ref<Component>> _elements;
    Template<Component> _template;
    bool _dynamicSize;
    Ref<SceneObject> _defaultParent;
};

} // namespace Halvik::Utils

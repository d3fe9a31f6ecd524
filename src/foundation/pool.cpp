#include "foundation/pool.h"

#include <utility>

namespace Halvik::Utils {

Pool::Pool(bool dynamicSize, Template<Component> elementTemplate, int initialSize, Ref<SceneObject> defaultParent)
    : _template(std::move(elementTemplate)), _dynamicSize(dynamicSize), _defaultParent(std::move(defaultParent)) {
    for (int i = 0; i < initialSize; ++i) {
        Component& clone = MakeClone(Keep::Local);
        clone.Object().SetActive(false);
        _elements.emplace_back(clone);
    }
}

void Pool::ReturnElement(Component& component) {
    component.Object().SetParent(_defaultParent.Get(), Keep::World);
    _elements.emplace_back(component);
    component.Object().SetActive(false);
}

void Pool::Clear() {
    for (const auto& element : std::exchange(_elements, {})) {
        if (element)
            element->Destroy();
    }
}

Component& Pool::MakeClone(Keep keep) const {
    // Made at the root, so that its creation hooks run even when the parent is inactive.
    Component& clone = _template.Instantiate();
    clone.Object().SetName(_template.Name());
    clone.Object().SetParent(_defaultParent.Get(), keep);
    return clone;
}

Ref<Component> Pool::TakeNext(Keep keep) {
    if (_elements.empty())
        return _dynamicSize ? &MakeClone(keep) : nullptr;
    Ref<Component> oldest = _elements.front();
    _elements.pop_front();
    return oldest;
}

void Pool::HandOut(SceneObject& clone, const Ref<SceneObject>& newParent, Keep keep) const {
    clone.SetParent((newParent ? newParent : _defaultParent).Get(), keep);
    clone.SetActive(true);
}

} // namespace Halvik::Utils

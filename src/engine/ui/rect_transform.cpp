/*
 * Computes rectangles from the parent's area and passes changes of size down the tree. Refresh is
 * the centre of it: it finds the anchor point and the size, moves the object, and goes on to the
 * children and the layouts only if the size changed. Changes of parent come in through the enable
 * and move hooks.
 */
#include "engine/ui/rect_transform.h"

#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

#include <utility>

namespace Halvik::Engine {

// Until the first refresh the object stands at its origin, which reads as the authored position.
RectTransform::RectTransform(const Setup& setup) : _setup(setup), _size(setup.Size), _anchorPoint(-setup.Position) {}

// An object's own rectangle comes before its canvas, and both before the parent. With none of them
// the area is empty.
Rect RectTransform::AreaOf(const SceneObject& object) {
    if (const auto rect = object.GetComponent<RectTransform>())
        return rect->LocalRect();
    if (const auto canvas = object.GetComponent<Canvas>())
        return canvas->IsOnScreen() ? Rect::FromCorners({}, Runtime::Current().ScreenSize()) : Rect{};
    return object.Parent() ? AreaOf(*object.Parent()) : Rect{};
}

Vector2 RectTransform::AnchoredPosition() const {
    return Object().LocalPosition().XY() - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Object().SetLocalPosition({_anchorPoint + position, Object().LocalPosition().z});
}

void RectTransform::SetSize(Vector2 size) {
    // The setup holds only what is added to the anchors' span. With a span of 800 and a size of
    // 760 it is -40; setting 700 makes it -100, and a span of 900 later gives 800.
    _setup.Size += size - _size;
    Refresh();
}

Rect RectTransform::LocalRect() const {
    const Vector2 corner = -Scaled(_setup.Pivot, _size);
    return {corner.x, corner.y, _size.x, _size.y};
}

void RectTransform::Refresh() {
    _parent = Object().Parent();
    const Rect area = _parent ? AreaOf(*_parent) : Rect{};
    const Vector2 span = Scaled(_setup.AnchorMax - _setup.AnchorMin, area.Size());

    // Must be read before the anchor point changes, since it is measured from it.
    const Vector2 position = AnchoredPosition();
    // Stretched over 800 by 600 from the origin with a centred pivot, this gives (400, 300).
    _anchorPoint = area.Min() + Scaled(_setup.AnchorMin, area.Size()) + Scaled(_setup.Pivot, span);
    SetAnchoredPosition(position);

    const Vector2 size = span + _setup.Size;
    if (std::exchange(_size, size) != size) {
        RefreshChildren(Object());
        // Its own layout has a new area to fill, and the parent's has a child of another size.
        Layout::Invalidate(&Object());
        Layout::Invalidate(Object().Parent());
    }
}

void RectTransform::RefreshChildren(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (const auto rect = object.Child(i).GetComponent<RectTransform>())
            rect->Refresh();
        else
            RefreshChildren(object.Child(i));
    }
}

void RectTransform::Inject(Container& /*services*/) {
    Refresh();
}

void RectTransform::OnEnable() {
    FollowNewParent();
    Layout::Invalidate(Object().Parent());
}

void RectTransform::OnDisable() {
    Layout::Invalidate(Object().Parent());
}

void RectTransform::OnMoved(const SceneObject& moved) {
    if (&moved == &Object())
        FollowNewParent();
}

// The object stays where the change of parent left it; it is the anchored position that changes.
void RectTransform::FollowNewParent() {
    if (_parent.Get() == Object().Parent())
        return;
    // The old parent's layout has a gap to close and the new one's a child to place.
    Layout::Invalidate(_parent.Get());
    Layout::Invalidate(Object().Parent());
    // Refresh keeps the anchored position and would move the object, so its local position is
    // saved and put back.
    const Vector3 position = Object().LocalPosition();
    Refresh();
    Object().SetLocalPosition(position);
}

RectTransform& AddRect(SceneObject& object, const RectTransform::Setup& rect) {
    auto& added = object.AddComponent<RectTransform>(rect);
    // Sizes the rectangle now, so that children added next find their area. A later refresh does
    // no harm, as it keeps the anchored position.
    added.Refresh();
    return added;
}

SceneObject& CreateElement(SceneObject& parent, std::string name, const RectTransform::Setup& rect) {
    return AddRect(parent.CreateChild(std::move(name)), rect).Object();
}

Tween Tweens::AnchoredMove(RectTransform& rect, Vector2 to, Seconds duration) {
    const auto get = [&rect] { return rect.AnchoredPosition(); };
    const auto set = [&rect](Vector2 position) { rect.SetAnchoredPosition(position); };
    return To(rect, get, set, to, duration);
}

} // namespace Halvik::Engine

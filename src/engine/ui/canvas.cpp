/*
 * Walks the object tree below a canvas, once to draw it and once to find what lies under a point.
 * Both walks use the same two helpers, which take an object's widgets before its children and
 * siblings by index, so the last widget drawn at a point is also the last one found there. Across
 * canvases the higher order wins.
 */
#include "engine/ui/canvas.h"

#include "engine/render/painter.h"
#include "engine/scene/roster.h"

namespace Halvik::Engine {
namespace {

template <class F>
void ForEachWidgetOn(const SceneObject& object, F visit) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* widget = dynamic_cast<Widget*>(&object.ComponentAt(i)); widget && widget->IsRunning())
            visit(*widget);
    }
}

template <class F>
void ForEachElementBelow(const SceneObject& object, F visit) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (const SceneObject& child = object.Child(i); child.ActiveSelf() && !child.GetComponent<Canvas>())
            visit(child);
    }
}

// The look is a copy for each object: what its widgets do to it reaches everything below, but not
// its siblings.
void DrawElement(const SceneObject& object, Painter& painter, Look look) {
    // All restyling comes before the first draw, so a button added after a picture on the same
    // object still tints it.
    ForEachWidgetOn(object, [&](const Widget& widget) { widget.Restyle(look); });
    ForEachWidgetOn(object, [&](const Widget& widget) {
        painter.SetTransform(look.Distortion * object.WorldMatrix());
        widget.Draw(painter, look.Tint);
    });
    ForEachElementBelow(object, [&](const SceneObject& child) { DrawElement(child, painter, look); });
}

void FindLastCatcher(const SceneObject& object, Vector2 point, Ref<Widget>& last) {
    ForEachWidgetOn(object, [&](Widget& widget) {
        if (widget.Catches(point))
            last = widget;
    });
    ForEachElementBelow(object, [&](const SceneObject& child) { FindLastCatcher(child, point, last); });
}

} // namespace

Canvas::Canvas(int order, DrawSpace space) : Drawable(order, space) {
    if (IsOnScreen())
        Roster<Canvas>::Join(*this);
}

Ref<Widget> Canvas::TopmostAt(Vector2 point) {
    Ref<Widget> topmost;
    int topmostOrder = 0;
    Roster<Canvas>::ForEachRunning([&](const Canvas& canvas) {
        // Only a strictly lower order is skipped, so of equal canvases the one visited later wins.
        // Testing `topmost` first lets negative orders win while nothing is found yet.
        if (topmost && canvas.Order() < topmostOrder)
            return;
        Ref<Widget> found;
        FindLastCatcher(canvas.Object(), point, found);
        if (found) {
            topmost = found;
            topmostOrder = canvas.Order();
        }
    });
    return topmost;
}

void Canvas::Inject(Container& /*services*/) {
    StayAtOrigin();
}

void Canvas::OnLateUpdate() {
    StayAtOrigin();
}

void Canvas::StayAtOrigin() {
    if (IsOnScreen() && Position() != Vector3::Zero)
        Object().SetPosition(Vector3::Zero);
}

void Canvas::Draw(Painter& painter) const {
    const Vector2 drawOffset = IsOnScreen() ? Vector2::Zero : Object().DrawOffset();
    DrawElement(Object(), painter, {.Distortion = Matrix::From({.Position = drawOffset})});
}

} // namespace Halvik::Engine

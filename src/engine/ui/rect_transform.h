#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/anchor.h"

namespace Halvik::Engine {

/// Gives its object a rectangle that is tied to the area of the parent. The object's position is the rectangle's pivot,
/// and the anchored position is only another way to read and write it, so the object may be moved by any means.
class RectTransform : public Component {
public:
    struct Setup {
        /// Two corners within the parent's area. Where they differ, the rectangle stretches with the parent.
        Vector2 AnchorMin = Anchor::Center;
        Vector2 AnchorMax = Anchor::Center;
        Vector2 Pivot = Anchor::Center;
        /// From the anchors to the pivot.
        Vector2 Position{};
        /// On top of the distance between the anchors.
        Vector2 Size{};
    };

    explicit RectTransform(const Setup& setup);

    /// The area that an object offers its widgets and children, in its own space: its rectangle, the screen for a
    /// screen canvas, and for a plain object whatever its parent offers.
    static Rect AreaOf(const SceneObject& object);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 Pivot() const { return _setup.Pivot; }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;

    /// Takes up its place in the parent's area. That happens by itself once the object is built, and whenever the
    /// parent is resized or exchanged.
    void Refresh();

    void Inject(Container& services) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(const SceneObject& moved) override;

private:
    static void RefreshChildren(const SceneObject& object);
    void FollowNewParent();

    Setup _setup;
    Vector2 _size;
    /// The local position at which the anchored position is zero.
    Vector2 _anchorPoint;
    Ref<SceneObject> _parent;
};

/// A fixed size, with its centre `position` away from one point of the parent.
constexpr RectTransform::Setup Anchored(Vector2 anchor, Vector2 position, Vector2 size) {
    return {.AnchorMin = anchor, .AnchorMax = anchor, .Position = position, .Size = size};
}

constexpr RectTransform::Setup Centered(Vector2 position, Vector2 size) {
    return Anchored(Anchor::Center, position, size);
}

/// The whole parent but for a margin on every side.
constexpr RectTransform::Setup Stretched(Vector2 margin = {}) {
    return {.AnchorMin = Anchor::BottomLeft, .AnchorMax = Anchor::TopRight, .Size = margin * -2};
}

/// Gives an object a rectangle and puts it in its place at once.
RectTransform& AddRect(SceneObject& object, const RectTransform::Setup& rect);

/// A new child with a rectangle.
SceneObject& CreateElement(SceneObject& parent, std::string name, const RectTransform::Setup& rect);

/// A new child with a rectangle and one widget or layout.
template <class T>
T& CreateElement(SceneObject& parent, std::string name, const RectTransform::Setup& rect, typename T::Setup setup) {
    return CreateElement(parent, std::move(name), rect).AddComponent<T>(std::move(setup));
}

namespace Tweens {

Tween AnchoredMove(RectTransform& rect, Vector2 to, Seconds duration);

} // namespace Tweens
} // namespace Halvik::Engine

#pragma once

#include "engine/ui/rect_transform.h"

#include <span>

namespace Halvik::Engine {

/// Places the active children that have a rectangle within its own object's area, and leaves their sizes alone. It
/// works only in a frame in which one of them came, went or was resized, after the late hooks.
class Layout : public Component {
public:
    /// Has the layout on that object, if there is one, arranged in this frame.
    static void Invalidate(const SceneObject* object);
    /// For the runtime.
    static void ArrangeInvalid();

    void OnEnable() override;

protected:
    virtual void Place(std::span<RectTransform* const> children, const Rect& area) const = 0;

private:
    void Arrange();

    bool _invalid = false;
};

/// Lines its children up from left to right.
class RowLayout : public Layout {
public:
    struct Setup {
        float Spacing = 0;
        Vector2 Alignment = Anchor::Center;
        /// Children that would not fit into the area close up, and overlap if they must.
        bool Squeeze = false;
    };

    explicit RowLayout(const Setup& setup) : _setup(setup) {}

private:
    void Place(std::span<RectTransform* const> children, const Rect& area) const override;

    Setup _setup;
};

/// Centres each child in a cell, filling rows from the top left. A last row that is not full is aligned by itself.
class GridLayout : public Layout {
public:
    struct Setup {
        Vector2 CellSize{};
        Vector2 Spacing{};
        int Columns = 1;
        Vector2 Alignment = Anchor::Center;
    };

    explicit GridLayout(const Setup& setup) : _setup(setup) {}

private:
    void Place(std::span<RectTransform* const> children, const Rect& area) const override;

    Setup _setup;
};

} // namespace Halvik::Engine

/*
 * Queues layouts that need work and arranges them together. A change marks a layout and puts it in
 * the runtime's waiting list; the later pass empties that list, gathers each layout's active
 * children and hands them to the row or grid, which computes lower left corners and moves the
 * children there.
 */
#include "engine/ui/layout.h"

#include "engine/runtime_local.h"

#include <algorithm>
#include <utility>

namespace Halvik::Engine {
namespace {

struct InvalidLayouts {
    std::vector<Ref<Layout>> Waiting;
};

// Turns a corner into a pivot position: a centred 100 by 50 child has its minimum at (-50, -25),
// so corner (0, 0) puts it at (50, 25).
void PutCornerAt(RectTransform& child, Vector2 corner) {
    child.Object().SetLocalPosition(corner - child.LocalRect().Min());
}

} // namespace

void Layout::Arrange() {
    std::vector<RectTransform*> children;
    for (const auto& child : Object().Children()) {
        if (const auto rect = child->GetComponent<RectTransform>(); rect && child->ActiveSelf())
            children.push_back(rect.Get());
    }
    Place(children, RectTransform::AreaOf(Object()));
}

void Layout::Invalidate(const SceneObject* object) {
    const auto layout = object ? object->GetComponent<Layout>() : nullptr;
    // The flag keeps a layout from being queued twice. One that is not running is left unmarked,
    // and asks for itself when enabled.
    if (layout && layout->IsRunning() && !std::exchange(layout->_invalid, true))
        RuntimeLocal<InvalidLayouts>().Waiting.push_back(layout);
}

void Layout::ArrangeInvalid() {
    // The list is taken out before the loop, so requests made while arranging go into a fresh list
    // instead of changing this one.
    for (const auto& layout : std::exchange(RuntimeLocal<InvalidLayouts>().Waiting, {})) {
        if (layout) {
            layout->_invalid = false;
            layout->Arrange();
        }
    }
}

void Layout::OnEnable() {
    Invalidate(&Object());
}

void RowLayout::Place(std::span<RectTransform* const> children, const Rect& area) const {
    // Starts one gap short, as n children have n - 1 gaps: three of 100 with spacing 10 give 320.
    float width = -_setup.Spacing;
    for (const RectTransform* child : children)
        width += child->Size().x + _setup.Spacing;

    float spacing = _setup.Spacing;
    if (_setup.Squeeze && width > area.width && children.size() > 1) {
        // Those 320 in an area of 300 are 20 too wide, shared by two gaps: the spacing drops from
        // 10 to 0. It may go negative.
        spacing -= (width - area.width) / static_cast<float>(children.size() - 1);
        width = area.width;
    }

    float x = AlignedCorner({width, 0}, area, _setup.Alignment).x;
    for (RectTransform* child : children) {
        PutCornerAt(*child, {x, AlignedCorner(child->Size(), area, _setup.Alignment).y});
        x += child->Size().x + spacing;
    }
}

void GridLayout::Place(std::span<RectTransform* const> children, const Rect& area) const {
    const int count = static_cast<int>(children.size());
    const int columns = std::max(_setup.Columns, 1);
    // Rounds up: 7 children in 3 columns take 3 rows, and the last holds 1.
    const int rows = (count + columns - 1) / columns;
    const auto pitches = [this](int x, int y) {
        return Scaled(Vector2{static_cast<float>(x), static_cast<float>(y)}, _setup.CellSize + _setup.Spacing);
    };

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int cellsInRow = std::min(columns, count - row * columns);
        const Vector2 block = AlignedCorner(pitches(cellsInRow, rows) - _setup.Spacing, area, _setup.Alignment);
        // Rows count from the top but y grows upwards, so row 0 of 3 lies two pitches up.
        const Vector2 cell = block + pitches(i % columns, rows - 1 - row);
        PutCornerAt(*children[i], cell + (_setup.CellSize - children[i]->Size()) / 2);
    }
}

} // namespace Halvik::Engine

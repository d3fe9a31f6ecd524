#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Halvik::Engine {

/// The answer to a path request: points from start to end, or why there are none.
struct Path {
    std::vector<Vector3> Points{};
    std::string ErrorText{};

    bool HasError() const { return !ErrorText.empty(); }
};

/// A grid of open and blocked cells over a part of the world, on which paths are found. It knows nothing of gravity.
/// It scans on its first frame, and again only when told to.
class GridGraph final : public Component {
public:
    struct Setup {
        /// In the world.
        Rect Bounds{};
        float CellSize = 1;
        LayerMask Obstacles{};
        /// A cell is blocked when an obstacle comes closer to its centre than this many cell sizes.
        float Clearance = 0.45f;
    };

    explicit GridGraph(const Setup& setup);

    void Scan();

    /// The centres of the cells on a shortest way between the open cells nearest to the two points. Steps go to all
    /// eight neighbours but cut no corner. When the end is walled off, the way leads as near to it as it can.
    Path FindPath(Vector2 from, Vector2 to) const;

    void OnFirstFrame() override { Scan(); }

private:
    bool IsOpenCell(Vector2Int cell) const;
    int IndexOf(Vector2Int cell) const { return cell.y * _size.x + cell.x; }
    Vector2Int CellAt(int index) const { return {index % _size.x, index / _size.x}; }
    Vector2 CenterOf(int index) const;
    std::optional<int> NearestCell(Vector2 point, const std::function<bool(int)>& accepts) const;

    Setup _setup;
    Vector2Int _size;
    /// Row by row from the bottom.
    std::vector<bool> _open;
};

} // namespace Halvik::Engine

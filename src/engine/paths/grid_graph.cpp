/*
 * Marks the cells of a grid as open or blocked by testing a circle around each centre, then finds
 * ways over the open ones with A*. FindPath reads the table that Scan filled and does not ask the
 * physics again, so a path is as current as the last scan. Both ends are snapped to open cells,
 * the search spreads from the start, and the way is read backwards from its end.
 */
#include "engine/paths/grid_graph.h"

#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <stdexcept>

namespace Halvik::Engine {
namespace {

// Whole numbers, so that ways of equal length tie exactly.
constexpr int StraightCost = 1000;
constexpr int DiagonalCost = 1414;
constexpr int Unreached = std::numeric_limits<int>::max();

constexpr Vector2Int Steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

/// The cost of a way with nothing in it.
int OpenCost(Vector2Int way) {
    // Diagonal steps cover the shorter side and straight ones the rest: a way of (5, -2) costs 2 *
    // 1414 + 3 * 1000 = 5828.
    const int across = std::abs(way.x);
    const int up = std::abs(way.y);
    return DiagonalCost * std::min(across, up) + StraightCost * std::abs(across - up);
}

Vector2Int CellsCovering(const GridGraph::Setup& setup) {
    if (!(setup.CellSize > 0) || setup.Bounds.width < 0 || setup.Bounds.height < 0)
        throw std::invalid_argument("A grid graph needs bounds and a positive cell size");
    const Vector2 cells = setup.Bounds.Size() / setup.CellSize;
    return {static_cast<int>(std::ceil(cells.x)), static_cast<int>(std::ceil(cells.y))};
}

} // namespace

// The length of _open is computed from _size, which therefore has to stay declared before it.
// Until the first scan all cells count as open.
GridGraph::GridGraph(const Setup& setup) : _setup(setup), _size(CellsCovering(setup)), _open(_size.x * _size.y, true) {}

void GridGraph::Scan() {
    const float radius = _setup.Clearance * _setup.CellSize;
    for (int i = 0; i < std::ssize(_open); ++i)
        _open[i] = !Physics2D::CircleCast(CenterOf(i), radius, Vector2::Zero, 0, _setup.Obstacles);
}

bool GridGraph::IsOpenCell(Vector2Int cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y && _open[IndexOf(cell)];
}

Vector2 GridGraph::CenterOf(int index) const {
    const Vector2Int cell = CellAt(index);
    const Vector2 inCells{static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f};
    return _setup.Bounds.Min() + inCells * _setup.CellSize;
}

std::optional<int> GridGraph::NearestCell(Vector2 point, const std::function<bool(int)>& accepts) const {
    std::optional<int> nearest;
    float nearestSquared = std::numeric_limits<float>::infinity();
    for (int i = 0; i < std::ssize(_open); ++i) {
        if (const float squared = (CenterOf(i) - point).SqrLength(); squared < nearestSquared && accepts(i)) {
            nearestSquared = squared;
            nearest = i;
        }
    }
    return nearest;
}

Path GridGraph::FindPath(Vector2 from, Vector2 to) const {
    const auto isOpen = [this](int index) -> bool { return _open[index]; };
    const std::optional<int> start = NearestCell(from, isOpen);
    const std::optional<int> goal = NearestCell(to, isOpen);
    if (!start || !goal)
        return {.ErrorText = "The grid graph has no open cell"};

    // Compared field by field: among equal estimates the lead nearer to the goal comes first, then
    // the lower index, which settles ties the same way each time.
    struct Lead {
        int Estimate;
        int Remaining;
        int Index;

        auto operator<=>(const Lead&) const = default;
    };
    std::priority_queue<Lead, std::vector<Lead>, std::greater<>> leads;
    std::vector<int> costs(_open.size(), Unreached);
    std::vector<int> cameFrom(_open.size());
    const auto reach = [&](int index, int previous, int cost) {
        // A cheaper way to a cell leaves its older lead in the queue. When that one surfaces, it
        // works with the cell's current cost and improves nothing.
        if (cost >= costs[index])
            return;
        costs[index] = cost;
        cameFrom[index] = previous;
        const int remaining = OpenCost(CellAt(*goal) - CellAt(index));
        leads.push({cost + remaining, remaining, index});
    };

    reach(*start, *start, 0);
    // OpenCost never exceeds the real cost, so the goal's cost is final once it is on top.
    while (!leads.empty() && leads.top().Index != *goal) {
        const int index = leads.top().Index;
        leads.pop();
        const Vector2Int cell = CellAt(index);
        for (const Vector2Int step : Steps) {
            const Vector2Int next = cell + step;
            // From (2, 2) to (3, 3) both (3, 2) and (2, 3) must be open. For a straight step these
            // two are just the current and the next cell.
            if (IsOpenCell(next) && IsOpenCell({next.x, cell.y}) && IsOpenCell({cell.x, next.y}))
                reach(IndexOf(next), index, costs[index] + OpenCost(step));
        }
    }

    const auto isReached = [&costs](int index) { return costs[index] != Unreached; };
    // The start is reached at cost 0, so there is a cell to find even when the goal is cut off.
    int index = isReached(*goal) ? *goal : *NearestCell(to, isReached);
    Path path{{CenterOf(index)}};
    while (index != *start) {
        index = cameFrom[index];
        path.Points.emplace_back(CenterOf(index));
    }
    std::ranges::reverse(path.Points);
    return path;
}

} // namespace Halvik::Engine

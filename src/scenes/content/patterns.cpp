/*
 * Turns the rows of marks in patterns.json into templates that build explosion patterns. ReadCells
 * makes a sorted list of offsets from each drawing, and PatternTemplate wraps the list in a
 * template that places one child object per offset. Patterns::Load uses the same cell template for
 * the patterns and for the outline table.
 */
#include "scenes/content/patterns.h"

#include "contracts/draw_order.h"
#include "engine/content/content_node.h"
#include "engine/render/sprite_renderer.h"
#include "terrain/tilemap/level_grid.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

constexpr char CellMark = '#';
constexpr char GapMark = '.';
constexpr char CenterMark = 'O';
constexpr char HollowCenterMark = '+';

/// The cells as offsets from the centre, nearest first.
std::vector<Vector3Int> ReadCells(const ContentNode& rows) {
    std::vector<Vector3Int> cells;
    std::vector<Vector3Int> centers;
    const auto lines = rows.Items(1);
    for (int y = 0; const ContentNode& row : lines) {
        const std::string marks = row.String();
        if (marks.size() != lines.front().String().size())
            row.Fail("must be as long as the first row");
        for (int x = 0; const char mark : marks) {
            // The centre is noted apart from the cells: O marks a centre that is also a cell, +
            // one that is left out.
            if (mark == CenterMark || mark == HollowCenterMark)
                centers.push_back({x, y});
            else if (mark != CellMark && mark != GapMark)
                row.Fail("may hold only the marks #, ., O and +");
            if (mark == CellMark || mark == CenterMark)
                cells.push_back({x, y});
            ++x;
        }
        // Rows are drawn from the top and y points up, so y falls from 0. In a 3 by 3 drawing the
        // centre is (1, -1), and the top left mark at (0, 0) ends up as (-1, 1).
        --y;
    }
    if (centers.size() != 1)
        rows.Fail("must mark exactly one centre, with O or +");

    for (Vector3Int& cell : cells)
        cell = cell - centers.front();
    // Sorts by square ring, then by closeness to an axis: (2, 0) comes before (-2, 1), and that
    // before (2, 2). Ties keep their reading order.
    std::ranges::stable_sort(cells, {}, [](Vector3Int cell) {
        const int x = std::abs(cell.x);
        const int y = std::abs(cell.y);
        return std::pair{std::max(x, y), std::min(x, y)};
    });
    return cells;
}

Template<ExplosionPattern> PatternTemplate(const std::string& name, const std::vector<Vector3Int>& cells,
                                           const Template<SceneObject>& cellTemplate) {
    // Captures copies of the cells and the cell template, because the template is used after this
    // call has returned.
    return {name, [=](SceneObject& object) -> ExplosionPattern& {
                for (const Vector3Int cell : cells)
                    cellTemplate.Instantiate({.Parent = &object}).SetLocalPosition(LevelGrid.CenterOf(cell));
                // The children must exist by now, since the component is given the list of them.
                return object.AddComponent<ExplosionPattern>(object.Children(), LevelGrid, ExplosionPattern::Rings{});
            }};
}

} // namespace

Patterns Patterns::Load() {
    const ContentNode file = ContentNode::Load("patterns.json");
    const Template<SceneObject> cell("ExplosionCell", [](SceneObject& object) -> SceneObject& { return object; });
    const Template<SceneObject> outline("OutlineCell",
                                        [sprite = Sprite::Read(file["outline"])](SceneObject& object) -> SceneObject& {
                                            object.AddComponent<SpriteRenderer>(sprite, DrawOrder::BlastOutline);
                                            return object;
                                        });

    Patterns patterns;
    patterns._outline.ExplosionTileOutlines.push_back({cell, outline});
    for (const auto& [name, rows] : file["patterns"].Members())
        patterns._patterns[name] = PatternTemplate(name, ReadCells(rows), cell);
    return patterns;
}

// Throws std::out_of_range for an unknown name, which Has can rule out beforehand. The result is a
// copy.
Template<ExplosionPattern> Patterns::Get(std::string_view name) const {
    const auto found = _patterns.find(name);
    if (found == _patterns.end())
        throw std::out_of_range("There is no blast pattern named " + std::string(name));
    return found->second;
}

} // namespace Halvik::Vexlings

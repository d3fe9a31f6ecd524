/*
 * Sets four accounts of the same terrain side by side and reports the cells where they differ. The
 * grid and the colliders are read cell by cell, the tilemap and the sprites from their own lists,
 * and all meet in one map keyed by cell. The comparison is meant for terrain at rest, because a
 * falling tile is between cells.
 */
#include "support/terrain_check.h"

#include "contracts/layers.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "terrain/tilemap/tilemap_control.h"
#include "terrain/tilemap/tilemap_physics.h"

#include <fmt/format.h>

#include <array>
#include <map>

namespace Halvik::Testing {
namespace {

using namespace Vexlings;
using TilePhysics::NameOf;

/// The kinds that each account has in one cell, run together; empty for none.
struct Accounts {
    std::string Grid;
    std::string Mapped;
    std::string Drawn;
    std::string Colliding;
};

std::string KindName(TileId id) {
    return std::string(id == TileId::Empty_1x1 ? "" : NameOf(id));
}

std::string KindsCollidingIn(const Tilemap& map, Vector3Int cell) {
    // Takes 0.05 off each side of the box, so that the tiles next door, which touch the edges of
    // the cell, are not hit.
    constexpr float Inset = 0.1f;
    std::array<CastHit, 8> buffer;
    std::string kinds;
    for (const CastHit& hit : Physics2D::BoxCastAll(map.CellCenter(cell).XY(), Vector2::One * (map.CellSize() - Inset),
                                                    Vector2::Zero, 0, buffer, {Layers::Terrain}))
        kinds += hit.Collider->Object().Name();
    return kinds;
}

} // namespace

std::vector<std::string> TerrainMismatches(const TilemapControl& terrain) {
    const Tilemap& map = *terrain.CurTileMap();
    const TilePhysics::WorldState& world = terrain.GetComponent<TilemapPhysics>()->World();

    std::map<std::pair<int, int>, Accounts> cells;
    for (int y = 0; y < world.Height(); ++y) {
        for (int x = 0; x < world.Width(); ++x)
            cells[{x, y}] = {.Grid = KindName(world.GetTileId(x, y)), .Colliding = KindsCollidingIn(map, {x, y})};
    }
    const Vector3Int first = terrain.GetTilemapBounds().Min;
    // Tile positions count from the lowest corner of the bounds: with Min.x 2, XPosition 3 is cell
    // 5. A tile outside the grid gets an entry of its own here and so shows up as a mismatch.
    for (const auto& tile : terrain.GetAllTiles())
        cells[{first.x + tile.XPosition, first.y + tile.YPosition}].Mapped = KindName(static_cast<TileId>(tile.TileID));
    for (const auto& renderer : map.Object().GetComponentsInChildren<SpriteRenderer>()) {
        const Vector3Int cell = map.WorldToCell(renderer->Position());
        const std::string& sprite = renderer->GetSprite().Name();
        const bool centered = renderer->Position() == map.CellCenter(cell);
        // Names are appended, so two sprites in one cell read as a kind that the grid does not
        // have. Only the part after the last slash counts.
        cells[{cell.x, cell.y}].Drawn += sprite.substr(sprite.rfind('/') + 1) + (centered ? "" : " off centre");
    }

    std::vector<std::string> mismatches;
    for (const auto& [cell, has] : cells) {
        if (has.Mapped != has.Grid || has.Drawn != has.Grid || has.Colliding != has.Grid) {
            mismatches.push_back(fmt::format("{}:{} grid '{}', tilemap '{}', drawn '{}', colliding '{}'", cell.first,
                                             cell.second, has.Grid, has.Mapped, has.Drawn, has.Colliding));
        }
    }
    return mismatches;
}

bool TerrainAtRest(const TilemapControl& terrain) {
    return !terrain.GetComponent<TilemapPhysics>()->Resolving();
}

} // namespace Halvik::Testing

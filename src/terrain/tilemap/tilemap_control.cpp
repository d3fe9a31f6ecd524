/*
 * Connects blasts and tile physics to the tilemap and its multi-tile records. A hit becomes a
 * blast snapped to a cell; the pattern's offsets become cells, joined by the other halves of
 * multi-tiles, and go to the _tilesDestroyed callback. DestroyTile, CollapseTileObject and
 * MoveTileDown then change one cell per call. Moving or clearing a tile must update the records as
 * well, or halves would be paired with cells they have left.
 */
#include "terrain/tilemap/tilemap_control.h"

#include "combat/bullets/bullet.h"
#include "contracts/i_has_hp.h"
#include "engine/log/log.h"
#include "engine/physics/physics_2d.h"
#include "engine/tilemap/tilemap.h"
#include "framework/effects/play_effect.h"
#include "terrain/explosions/explosion_pattern.h"
#include "terrain/tilemap/level_tiles_data.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

constexpr Seconds PatternLifetime = 1s;
constexpr Vector3Int OneUp{0, 1};

/// Bodies at rest sink a little into what they touch. This much overlap is leaning on a tile, not being under it.
constexpr float ContactSlack = 0.05f;

/// Feet can be lower than a tile's centre and still on top of it or beside it, as they are on the lower half of stairs.
bool StandsInOpenPartOf(const SceneObject& tile, float cellSize, Vector2 feet) {
    constexpr float AnkleHeight = 0.25f;
    const Vector2 ankle = feet + Vector2::Up * AnkleHeight;
    // For a tile centred at y = 5 in cells of 2, the lower edge is at 4. Feet at 3.7 put the ankle
    // at 3.95, which is under the tile.
    if (ankle.y < tile.Position().y - cellSize / 2)
        return false;
    // A cast of no length tests only for overlap at the ankle. Finding nothing, or another object,
    // means that the feet are in an open part.
    const auto solid = Physics2D::CircleCast(ankle, ContactSlack, Vector2::Zero, 0, {tile.GetLayer()});
    return !solid || &solid->Collider->Object() != &tile;
}

} // namespace

// Rounding keeps 2.9999 from becoming 2, as a plain cast would make it.
TilemapControl::TileObjectPlacement::TileObjectPlacement(Vector2 position, TileId id)
    : XPosition(static_cast<int>(std::lrint(position.x))), YPosition(static_cast<int>(std::lrint(position.y))),
      TileID(static_cast<int>(id)) {}

void TilemapControl::OnCreate() {
    // The tiles share these records, so old ones must go before new pairs are added.
    _setup.TilesData->ResetTiles();
}

void TilemapControl::OnFirstFrame() {
    _setup.Tilemap = GetComponent<Tilemap>();
    // Until this is set, DestroyTile clears tiles without the rubble effect.
    _inPlay = true;
}

void TilemapControl::OnDestroy() {
    _setup.TilesData->Unload();
}

Vector3Int TilemapControl::GetNearestTilePos(Vector3 pos) const {
    return _setup.Tilemap->WorldToCell(pos);
}

Vector3 TilemapControl::GetTilePositionInWorld(Vector3Int tilePos) const {
    return _setup.Tilemap->CellToWorld(tilePos);
}

CellBounds TilemapControl::GetTilemapBounds() const {
    return _setup.Tilemap->Bounds();
}

// Goes column by column, each from the top down, with positions relative to the corner of the
// bounds: if Min is (-3, 2), that cell is reported as (0, 0). Empty cells are listed too, but a
// tile of neither class is left out.
std::vector<TilemapControl::TileObjectPlacement> TilemapControl::GetAllTiles() const {
    const Tilemap& map = *_setup.Tilemap;
    const CellBounds bounds = map.Bounds();
    std::vector<TileObjectPlacement> placements;
    for (int x = 0; x < bounds.Size.x; ++x) {
        for (int y = bounds.Size.y - 1; y >= 0; --y) {
            const Vector3Int cell = bounds.Min + Vector3Int{x, y};
            const Vector2 position{static_cast<float>(x), static_cast<float>(y)};
            if (const auto* tile = map.GetTile<TileObject>(cell))
                placements.emplace_back(position, tile->TileEnum());
            else if (const auto* extension = map.GetTile<ExtensionTile>(cell))
                placements.emplace_back(position, extension->ExtensionTileEnum());
            else if (!map.HasTile(cell))
                placements.emplace_back(position, TileId::Empty_1x1);
        }
    }
    return placements;
}

Vector3 TilemapControl::GetTeleportPosition(Vector3 bulletPos, Vector3 /*hitPos*/) const {
    const Vector3Int cell = GetNearestTilePos(bulletPos);
    return _setup.Tilemap->CellCenter(_setup.Tilemap->HasTile(cell + OneUp) ? cell - OneUp : cell);
}

void TilemapControl::OnBulletHitTile(Vector3 /*tilePosition*/, const Bullet& bullet) {
    Blast(bullet.Position(), bullet.Pattern(), bullet.ExplosionForce(), bullet.Damage());
}

// One centre serves both the pattern object and the cell offsets, so the two stay aligned. The
// collision check comes before the callback, while the tiles still stand.
void TilemapControl::Blast(Vector3 position, const Template<ExplosionPattern>& pattern, float force, float damage) {
    const Vector3Int center = GetNearestTilePos(position);
    ExplosionPattern& blast = pattern.Instantiate({.Position = GetTilePositionInWorld(center)});
    blast.Object().DestroyAfter(PatternLifetime);
    blast.CheckExplosionCollisions(force, damage);
    if (_tilesDestroyed)
        _tilesDestroyed(CellsToDestroy(center, blast.Positions()));
}

// If the pattern hits only the main cell (3, 5) of a pair that reaches to (4, 5), the result is
// (4, 5), then (3, 5). Empty cells are skipped.
std::vector<Vector3Int> TilemapControl::CellsToDestroy(Vector3Int center,
                                                       const std::vector<Vector3Int>& offsets) const {
    std::vector<Vector3Int> cells;
    for (const Vector3Int offset : offsets) {
        const Vector3Int cell = center + offset;
        if (!_setup.Tilemap->HasTile(cell))
            continue;
        for (const Vector3Int partner : PartnersOf(cell)) {
            if (std::ranges::find(cells, partner) == cells.end())
                cells.push_back(partner);
        }
        cells.push_back(cell);
    }
    return cells;
}

// Looks the cell up as an extension first, then as a main cell. A single-cell tile yields an empty
// list.
std::vector<Vector3Int> TilemapControl::PartnersOf(Vector3Int cell) const {
    if (const auto extension = _setup.TilesData->GetExtensionMultiTile(cell))
        return {extension->MainTile};
    return _setup.TilesData->GetMainMultiTile(cell).TPositions;
}

void TilemapControl::CollapseTileObject(int x, int y, float tileOffset) {
    const Tilemap& map = *_setup.Tilemap;
    if (const auto tile = map.ObjectAt({x, y})) {
        // Measured from the cell's centre each time, so repeated calls do not add up. With cells
        // of 2, an offset of 0.25 puts the object 0.5 lower.
        tile->SetPosition(map.CellCenter({x, y}) + Vector3::Down * (map.CellSize() * tileOffset));
        // A defeat runs the match's callbacks, and a fault in them must not break off the tile physics in mid-step.
        Guarded(*Life(), [&] { CrushCharacterUnder(*tile); });
    }
}

void TilemapControl::CrushCharacterUnder(const SceneObject& tile) const {
    const float cellSize = _setup.Tilemap->CellSize();
    const Vector2 center = tile.Position().XY();
    // Slightly smaller than the cell, 1.9 for a size of 2, so that merely touching the tile does
    // not count.
    const Vector2 size = Vector2::One * (cellSize - 2 * ContactSlack);
    const auto hit = Physics2D::BoxCast(center, size, Vector2::Zero, 0, _setup.CharacterMask);
    if (!hit)
        return;

    const auto body = hit->Collider->Body();
    const auto health = hit->Collider->GetComponent<IHasHP>();
    if (body && health && body->Position().y < center.y && !StandsInOpenPartOf(tile, cellSize, body->Position().XY()))
        health->ChangeHP(0, true);
}

// A falling pair takes two calls and is out of shape between them, so wholeness is not checked
// here.
void TilemapControl::MoveTileDown(int x, int y) {
    const Vector3Int cell{x, y};
    _setup.Tilemap->MoveTile(cell, cell - OneUp);
    _setup.TilesData->MoveCell(cell, cell - OneUp);
}

void TilemapControl::DestroyTile(int x, int y) {
    if (_inPlay)
        PlayEffect(_setup.Rubble, _setup.Tilemap->CellCenter({x, y}));
    _setup.Tilemap->ClearTile({x, y});
    // Runs after the clearing, so that a pair which has just lost a half is dropped from the
    // records.
    CheckTileData();
}

void TilemapControl::CheckTileData() {
    _setup.TilesData->RemoveMultiTiles([this](const MultiTileInfo& multiTile) { return !IsWhole(multiTile); });
}

// Parted halves no longer count as one tile. With size (2, 1), unturned, and the main half at (3,
// 4), an extension still at (4, 5) fails, since (4, 4) is expected.
bool TilemapControl::IsWhole(const MultiTileInfo& multiTile) const {
    const Tilemap& map = *_setup.Tilemap;
    const Vector3Int main = multiTile.MainTilePosition;
    const auto* tile = map.GetTile<TileObject>(main);
    return tile && std::ranges::all_of(multiTile.TPositions, [&](Vector3Int cell) {
               return map.HasTile(cell) && cell == main + TileObject::ExtensionOffset(tile->Size(), map.PoseOf(main));
           });
}

void TilemapControl::SetTile(int x, int y, TileId id) {
    // An id that the catalogue lacks is passed on as null.
    _setup.Tilemap->SetTile({x, y}, _setup.AllTiles.Find(id));
    Log::Info("Set tile {} to position {}:{}", TilePhysics::NameOf(id), x, y);
}

} // namespace Halvik::Vexlings

#pragma once

#include "engine/tilemap/grid.h"
#include "terrain/tilemap/tile_object.h"

namespace Halvik::Engine {
class ParticleSystem;
}

namespace Halvik::Vexlings {

class Bullet;
class ExplosionPattern;
struct MultiTileInfo;

/// The level's tilemap as the game sees it: it turns an impact into a blast and a list of cells to break, and shows
/// what the tile physics makes of that, crushing whoever stands under a falling tile.
class TilemapControl : public Component {
public:
    using TilesDestroyedCallback = std::function<void(const std::vector<Vector3Int>&)>;

    struct Setup {
        Ref<Engine::Tilemap> Tilemap;
        Vexlings::AllTiles AllTiles{};
        std::shared_ptr<LevelTilesData> TilesData{};
        /// The layers of those whom falling tiles crush.
        LayerMask CharacterMask{};
        /// Optional; played where a tile breaks in play.
        Template<ParticleSystem> Rubble{};
    };

    /// A cell, counted from the lower left of the tilemap's bounds, and the number of the `TileId` in it.
    struct TileObjectPlacement {
        TileObjectPlacement(Vector2 position, TileId id);

        int XPosition;
        int YPosition;
        int TileID;
    };

    explicit TilemapControl(Setup setup) : _setup(std::move(setup)) {}

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    Ref<Tilemap> CurTileMap() const { return _setup.Tilemap; }
    /// The cell that contains the point.
    Vector3Int GetNearestTilePos(Vector3 pos) const;
    /// The cell's lower-left corner.
    Vector3 GetTilePositionInWorld(Vector3Int tilePos) const;
    CellBounds GetTilemapBounds() const;
    /// Column by column, each from the top down, empty cells included.
    std::vector<TileObjectPlacement> GetAllTiles() const;
    /// The centre of the bullet's cell, or of the one below when there is no headroom.
    Vector3 GetTeleportPosition(Vector3 bulletPos, Vector3 hitPos) const;

    /// Blasts at the bullet's own position, wherever the thing it touched may be.
    void OnBulletHitTile(Vector3 tilePosition, const Bullet& bullet);
    /// Sets the pattern off in the cell of the position, and hands the tiles it covers to the tile physics.
    void Blast(Vector3 position, const Template<ExplosionPattern>& pattern, float force, float damage);
    void SetPhysicsEngine(TilesDestroyedCallback callback) { _tilesDestroyed = std::move(callback); }

    // The tile physics alone decides which cells hold a tile: each of these changes the one tile it is told of.

    /// Shows the tile sunk below its cell by that fraction of a cell.
    void CollapseTileObject(int x, int y, float tileOffset);
    void MoveTileDown(int x, int y);
    void DestroyTile(int x, int y);
    /// Unlinks the halves that have parted or lost their partner; from then on they are single cells.
    void CheckTileData();

    /// For laying out a level: tile physics that is already running does not learn of it.
    void SetTile(int x, int y, TileId id);

private:
    std::vector<Vector3Int> CellsToDestroy(Vector3Int center, const std::vector<Vector3Int>& offsets) const;
    std::vector<Vector3Int> PartnersOf(Vector3Int cell) const;
    bool IsWhole(const MultiTileInfo& multiTile) const;
    void CrushCharacterUnder(const SceneObject& tile) const;

    Setup _setup;
    TilesDestroyedCallback _tilesDestroyed;
    bool _inPlay = false;
};

} // namespace Halvik::Vexlings

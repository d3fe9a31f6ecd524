#pragma once

#include "engine/render/sprite.h"
#include "engine/tilemap/tile.h"
#include "terrain/tilephysics/tile_id.h"

namespace Halvik::Vexlings {

class LevelTilesData;
using TilePhysics::TileId;

/// The second half of a two-cell tile. It has an object of its own, so it can fall and land apart from the first.
class ExtensionTile : public Tile {
public:
    ExtensionTile(TileId extensionTileEnum, Template<SceneObject> objectTemplate)
        : Tile(std::move(objectTemplate)), _extensionTileEnum(extensionTileEnum) {}

    TileId ExtensionTileEnum() const { return _extensionTileEnum; }

    void StartUp(Tilemap& tilemap, Vector3Int cell, SceneObject* object) override;

private:
    TileId _extensionTileEnum;
};

struct TileObjectData {
    int HP = 2;
};

/// A single-cell tile of the terrain, or the main half of a two-cell one, which places the other half when it starts.
class TileObject : public Tile {
public:
    struct Setup {
        TileId TileEnum{};
        Template<SceneObject> Object{};

        // A tile that covers more than one cell needs all of these.
        Vector2Int Size{1, 1};
        TileId ExtensionTileEnum{};
        Template<SceneObject> ExtensionObject{};
        std::shared_ptr<LevelTilesData> TilesData{};

        // Not used: a tile breaks at the first hit, and only its object is drawn.
        std::shared_ptr<const Vexlings::TileObjectData> TileObjectData{};
        Sprite MySprite{};
    };

    explicit TileObject(Setup setup) : Tile(setup.Object), _setup(std::move(setup)) {}

    /// From the main cell of a tile of this size to its extension cell.
    static Vector3Int ExtensionOffset(Vector2Int size, const CellPose& pose);

    /// The template of the tile's object.
    const Template<SceneObject>& G() const { return ObjectTemplate(); }
    TileId TileEnum() const { return _setup.TileEnum; }
    Vector2Int Size() const { return _setup.Size; }
    bool MultiTile() const { return _setup.Size != Vector2Int{1, 1}; }
    /// The cell in which the tile was last started.
    Vector3Int MyPos() const { return _myPos; }

    void StartUp(Tilemap& tilemap, Vector3Int cell, SceneObject* object) override;

private:
    void PlaceExtension(Tilemap& tilemap, Vector3Int cell) const;

    Setup _setup;
    Vector3Int _myPos;
};

/// The catalogue of a level's tiles.
struct AllTiles {
    std::vector<std::shared_ptr<TileObject>> TileArray{};
    std::shared_ptr<Vexlings::ExtensionTile> ExtensionTile{};
    int StartFrom = 0;
    int LastI = 0;

    /// The first tile of that kind; null when there is none.
    std::shared_ptr<TileObject> Find(TileId id) const;
};

} // namespace Halvik::Vexlings

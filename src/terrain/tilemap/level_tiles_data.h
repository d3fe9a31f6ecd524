#pragma once

#include "engine/scene/scene_object.h"

namespace Halvik::Vexlings {

struct TileInfo {
    Vector3Int TPosition{};
    Ref<SceneObject> TSceneObject{};
};

struct MultiTileInfo {
    Vector3Int MainTilePosition{};
    /// The extension cells.
    std::vector<Vector3Int> TPositions{};
};

struct ExtensionTileInfo {
    Vector3Int ExtensionTilePos{};
    Vector3Int MainTile{};
};

/// Which cells of a level are halves of one tile, and so break together. The tile physics knows nothing of this.
class LevelTilesData {
public:
    const std::vector<TileInfo>& Tiles() const { return _tiles; }
    const std::vector<MultiTileInfo>& MultiTiles() const { return _multiTiles; }
    const std::vector<ExtensionTileInfo>& ExtensionTiles() const { return _extensionTiles; }

    void ResetTiles() { *this = {}; }
    /// Forgets the objects, which do not outlive their level.
    void Unload() { _tiles.clear(); }

    void AddMultiTile(Vector3Int mainTile, const std::vector<Vector3Int>& extensionTiles);
    /// Drops the chosen multi-tiles along with the records of their extensions.
    void RemoveMultiTiles(const std::function<bool(const MultiTileInfo&)>& chosen);
    /// Lets the records follow a half that has changed its cell.
    void MoveCell(Vector3Int from, Vector3Int to);
    /// Without a record, the result has no extension cells.
    MultiTileInfo GetMainMultiTile(Vector3Int position) const;
    /// Optional, since a blank record would name cell (0, 0) as the main tile.
    std::optional<ExtensionTileInfo> GetExtensionMultiTile(Vector3Int position) const;

    void AddTile(Vector3Int position, Ref<SceneObject> object) { _tiles.push_back({position, std::move(object)}); }
    Ref<SceneObject> GetTileSceneObject(Vector3Int position) const;

private:
    std::vector<TileInfo> _tiles;
    std::vector<MultiTileInfo> _multiTiles;
    std::vector<ExtensionTileInfo> _extensionTiles;
};

} // namespace Halvik::Vexlings

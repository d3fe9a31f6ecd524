/*
 * Keeps each multi-cell tile in two lists, one leading from the main cell to its extensions and
 * one leading back, so that a linear search finds the partner of either half. Adding, removing and
 * moving must change both lists together, or a half would lose its partner.
 */
#include "terrain/tilemap/level_tiles_data.h"

#include <algorithm>

namespace Halvik::Vexlings {

void LevelTilesData::AddMultiTile(Vector3Int mainTile, const std::vector<Vector3Int>& extensionTiles) {
    _multiTiles.push_back({mainTile, extensionTiles});
    for (const Vector3Int extension : extensionTiles)
        _extensionTiles.push_back({extension, mainTile});
}

void LevelTilesData::RemoveMultiTiles(const std::function<bool(const MultiTileInfo&)>& chosen) {
    std::erase_if(_multiTiles, [&](const MultiTileInfo& multiTile) {
        if (!chosen(multiTile))
            return false;
        std::erase_if(_extensionTiles, [&](const ExtensionTileInfo& extension) {
            return extension.MainTile == multiTile.MainTilePosition;
        });
        return true;
    });
}

// Of an upright pair at (3, 5) and (3, 6), the lower half must move first. If (3, 6) went to (3,
// 5) first, both would be recorded there and the next move would take both along.
void LevelTilesData::MoveCell(Vector3Int from, Vector3Int to) {
    const auto follow = [&](Vector3Int& cell) {
        if (cell == from)
            cell = to;
    };
    for (MultiTileInfo& multiTile : _multiTiles) {
        follow(multiTile.MainTilePosition);
        std::ranges::for_each(multiTile.TPositions, follow);
    }
    for (ExtensionTileInfo& extension : _extensionTiles) {
        follow(extension.ExtensionTilePos);
        follow(extension.MainTile);
    }
}

// A blank result names cell (0, 0) as its main tile, so test TPositions to learn whether a record
// was found.
MultiTileInfo LevelTilesData::GetMainMultiTile(Vector3Int position) const {
    const auto found = std::ranges::find(_multiTiles, position, &MultiTileInfo::MainTilePosition);
    return found == _multiTiles.end() ? MultiTileInfo{} : *found;
}

std::optional<ExtensionTileInfo> LevelTilesData::GetExtensionMultiTile(Vector3Int position) const {
    const auto found = std::ranges::find(_extensionTiles, position, &ExtensionTileInfo::ExtensionTilePos);
    return found == _extensionTiles.end() ? std::nullopt : std::optional(*found);
}

Ref<SceneObject> LevelTilesData::GetTileSceneObject(Vector3Int position) const {
    const auto found = std::ranges::find(_tiles, position, &TileInfo::TPosition);
    return found == _tiles.end() ? nullptr : found->TSceneObject;
}

} // namespace Halvik::Vexlings

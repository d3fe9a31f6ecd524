/*
 * Starts a tile by passing its cell's turn or mirroring on to the object. The main half of a
 * two-cell tile also sets the other half, in the same pose, and records the pair a frame later.
 * ExtensionOffset decides where that half lies, and the tilemap control checks pairs against it
 * too.
 */
#include "terrain/tilemap/tile_object.h"

#include "engine/tilemap/tilemap.h"
#include "terrain/tilemap/level_tiles_data.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

/// A mirrored cell is never turned as well.
float AngleOf(const CellPose& pose) {
    // Brings the angle into the range from 0 to just under 360: -90 becomes 270 and 450 becomes
    // 90.
    constexpr float FullTurn = 360;
    return pose.Scale == Vector3::One ? pose.Angle - FullTurn * std::floor(pose.Angle / FullTurn) : 0;
}

void ApplyPose(SceneObject& object, const CellPose& pose) {
    // The default pose leaves the object's own rotation and scale alone.
    if (pose != CellPose{})
        object.SetLocal({object.LocalPosition(), Quaternion::AboutZ(AngleOf(pose)), pose.Scale});
}

} // namespace

void ExtensionTile::StartUp(Tilemap& tilemap, Vector3Int cell, SceneObject* object) {
    if (object)
        ApplyPose(*object, tilemap.PoseOf(cell));
}

// For an unmirrored tile of size (2, 1), the angles 0, 90, 180 and 270 give (1, 0), (0, 1), (-1,
// 0) and (0, -1). The comparisons are exact, so other angles count as unturned.
Vector3Int TileObject::ExtensionOffset(Vector2Int size, const CellPose& pose) {
    const int x = size.x - 1;
    const int y = size.y - 1;
    const float angle = AngleOf(pose);
    if (pose.Scale.x < 0 || angle == 180)
        return {-x, -y};
    if (angle == 90)
        return {-y, x};
    if (angle == 270)
        return {y, -x};
    return {x, y};
}

void TileObject::StartUp(Tilemap& tilemap, Vector3Int cell, SceneObject* object) {
    if (!object)
        return;
    _myPos = cell;
    ApplyPose(*object, tilemap.PoseOf(cell));
    if (MultiTile())
        PlaceExtension(tilemap, cell);
}

void TileObject::PlaceExtension(Tilemap& tilemap, Vector3Int cell) const {
    const CellPose pose = tilemap.PoseOf(cell);
    const Vector3Int extensionCell = cell + ExtensionOffset(_setup.Size, pose);
    const auto extension = std::make_shared<ExtensionTile>(_setup.ExtensionTileEnum, _setup.ExtensionObject);
    tilemap.SetTile(extensionCell, extension, pose);

    // The records are cleared as the level is created, after its tiles have started. Either half may be gone by the
    // next frame.
    tilemap.AfterFrames(1, [=, &tilemap, main = tilemap.ObjectAt(cell), records = _setup.TilesData] {
        // The capture keeps the extension tile alive, so an equal pointer means the very same
        // tile.
        if (main && tilemap.ObjectAt(cell) == main && tilemap.GetTile(extensionCell) == extension.get())
            records->AddMultiTile(cell, {extensionCell});
    });
}

std::shared_ptr<TileObject> AllTiles::Find(TileId id) const {
    const auto found = std::ranges::find(TileArray, id, &TileObject::TileEnum);
    return found == TileArray.end() ? nullptr : *found;
}

} // namespace Halvik::Vexlings

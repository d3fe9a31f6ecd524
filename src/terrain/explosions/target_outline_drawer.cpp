#include "terrain/explosions/target_outline_drawer.h"

#include "match/levels/room_handler.h"
#include "terrain/tilemap/tilemap_control.h"

#include <algorithm>

namespace Halvik::Vexlings {

void TargetOutlineDrawer::Inject(Container& services) {
    _room = services.Get<RoomHandler>();
}

void TargetOutlineDrawer::OnFirstFrame() {
    _tilemap = _room->CurTilemap();
    // However its character is scaled or turned just now, the outline must lie on the grid.
    _patternContainer->SetParent(nullptr, Keep::Local);
}

void TargetOutlineDrawer::OnDestroy() {
    if (_patternContainer)
        _patternContainer->Destroy();
}

void TargetOutlineDrawer::SetOutlinePattern(const std::vector<Ref<SceneObject>>& objects) {
    DeleteCurrentOutline();
    const auto& table = _patternOutline.ExplosionTileOutlines;
    for (const auto& cell : objects) {
        const auto pair = std::ranges::find_if(
            table, [&](const ExplosionTileOutline& entry) { return entry.ExplosionTile.Name() == cell->Name(); });
        if (pair == table.end())
            continue;
        SceneObject& outline = pair->OutlineTile.Instantiate({.Parent = _patternContainer.Get()});
        outline.SetLocalPosition(cell->LocalPosition() - Vector3::Forward);
        outline.SetLocalScale(cell->LocalScale());
        outline.SetRotation(cell->Rotation());
    }
}

void TargetOutlineDrawer::DeleteCurrentOutline() {
    for (const auto& outline : _patternContainer->Children()) {
        // Destruction waits until the frame is drawn, which would show the old outline along with the new.
        outline->SetActive(false);
        outline->Destroy();
    }
}

void TargetOutlineDrawer::SetOutlinePos(Vector3 pos) {
    _patternContainer->SetPosition(_tilemap->GetTilePositionInWorld(_tilemap->GetNearestTilePos(pos)));
}

} // namespace Halvik::Vexlings

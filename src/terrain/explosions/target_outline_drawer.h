#pragma once

#include "engine/scene/template.h"

namespace Halvik::Vexlings {

class RoomHandler;
class TilemapControl;

struct ExplosionTileOutline {
    Template<SceneObject> ExplosionTile;
    Template<SceneObject> OutlineTile;
};

/// Which outline stands for which kind of pattern cell. Cells are matched by the name of their template.
struct ExplosionPatternOutline {
    std::vector<ExplosionTileOutline> ExplosionTileOutlines;
};

/// Shows, while a player aims, the cells that the selected spell would hit.
class TargetOutlineDrawer : public Component {
public:
    /// The container becomes a root of the scene on the first frame, and still ends with the drawer.
    TargetOutlineDrawer(ExplosionPatternOutline patternOutline, Ref<SceneObject> patternContainer)
        : _patternOutline(std::move(patternOutline)), _patternContainer(std::move(patternContainer)) {}

    void Inject(Container& services) override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// Takes the `ChildObjects` of a pattern's prototype.
    void SetOutlinePattern(const std::vector<Ref<SceneObject>>& objects);
    void NoPattern() { DeleteCurrentOutline(); }
    void DeleteCurrentOutline();
    void DisplayOutline(bool display) { _patternContainer->SetActive(display); }
    /// Snaps the outline to where an impact at the point would put the pattern.
    void SetOutlinePos(Vector3 pos);

private:
    ExplosionPatternOutline _patternOutline;
    Ref<SceneObject> _patternContainer;
    Ref<RoomHandler> _room;
    Ref<TilemapControl> _tilemap;
};

} // namespace Halvik::Vexlings

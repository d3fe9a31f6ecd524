#pragma once

#include "engine/scene/component.h"
#include "terrain/tilephysics/physic_engine.h"

#include <map>

namespace Halvik::Engine {
class TouchJoystick;
}

namespace Halvik::Vexlings {

class TilemapControl;

/// Runs the tile physics for a level's tilemap. From an impact until the last tile has come to rest it ignores further
/// impacts and keeps the joystick hidden.
class TilemapPhysics : public Component {
public:
    explicit TilemapPhysics(Ref<TilemapControl> tilemap);

    void Inject(Container& services) override;
    void OnCreate() override;
    void OnUpdate() override;

    void StartPhysicsEngine(const std::vector<Vector3Int>& tilesToDestroy);
    bool Resolving() const { return _resolving; }
    const TilePhysics::WorldState& World() const { return _worldState; }

private:
    void ShowSunkTiles();

    Ref<TouchJoystick> _playerControl;
    Ref<TilemapControl> _tilemap;
    TilePhysics::PhysicEngine _physicEngine;
    TilePhysics::WorldState _worldState{0, 0};
    bool _resolving = false;
    /// By cell index, the latest offsets that are not shown yet.
    std::map<int, float> _sunkTiles;
};

} // namespace Halvik::Vexlings

#include "terrain/tilemap/tilemap_physics.h"

#include "engine/ui/touch_joystick.h"
#include "terrain/tilemap/tilemap_control.h"

#include <algorithm>
#include <utility>

namespace Halvik::Vexlings {
namespace {

// With time in milliseconds, a tile falls one cell in 128 ms.
constexpr std::uint8_t StepsPerCell = 128;
constexpr float StepsPerMillisecond = 1;
constexpr float MillisecondsPerSecond = 1000;

} // namespace

TilemapPhysics::TilemapPhysics(Ref<TilemapControl> tilemap)
    : _tilemap(std::move(tilemap)), _physicEngine(StepsPerCell, StepsPerMillisecond) {}

void TilemapPhysics::Inject(Container& services) {
    _playerControl = services.Get<TouchJoystick>();
}

void TilemapPhysics::OnCreate() {
    const Vector2Int size = _tilemap->GetTilemapBounds().Size;
    const int side = std::max(size.x, size.y) + 1;
    _worldState = TilePhysics::WorldState(side, side);
    for (const auto& tile : _tilemap->GetAllTiles())
        _worldState.SetTileId(tile.XPosition, tile.YPosition, static_cast<TileId>(tile.TileID));

    _tilemap->SetPhysicsEngine(WhileAlive([this](const auto& cells) { StartPhysicsEngine(cells); }));

    // A frame has some sixteen sub-steps, and moving a collider in each would cost far more than the simulation. Only
    // the last offset before the frame ends or the tilemap changes is shown: never more than a cell from the one
    // before.
    _physicEngine.TileCollapsed = [this, side](int x, int y, TileId, float offset) {
        _sunkTiles[x + y * side] = offset;
    };
    _physicEngine.TileMovedDown = [this](int x, int y, TileId) {
        ShowSunkTiles();
        _tilemap->MoveTileDown(x, y);
    };
    _physicEngine.TileDestroyed = [this](int x, int y, TileId) {
        ShowSunkTiles();
        _tilemap->DestroyTile(x, y);
    };
    _physicEngine.Initialize(_worldState);
}

void TilemapPhysics::StartPhysicsEngine(const std::vector<Vector3Int>& tilesToDestroy) {
    if (_resolving)
        return;
    for (const Vector3Int cell : tilesToDestroy) {
        if (_worldState.Contains(cell.x, cell.y))
            _physicEngine.Destroy(_worldState, cell.x, cell.y);
    }
    _resolving = true;
}

void TilemapPhysics::OnUpdate() {
    if (!_resolving)
        return;
    const bool done = _physicEngine.Update(_worldState, Time::Delta() * MillisecondsPerSecond);
    ShowSunkTiles();
    if (done) {
        _tilemap->CheckTileData();
        _resolving = false;
    }
    _playerControl->Object().SetActive(!_resolving);
}

void TilemapPhysics::ShowSunkTiles() {
    for (const auto& [index, offset] : std::exchange(_sunkTiles, {}))
        _tilemap->CollapseTileObject(index % _worldState.Width(), index / _worldState.Width(), offset);
}

} // namespace Halvik::Vexlings

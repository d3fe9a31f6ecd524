#pragma once

#include "engine/tilemap/grid.h"
#include "engine/tilemap/tile.h"

#include <map>

namespace Halvik::Engine {

/// Tiles on a grid that starts at the object's position. Each cell's object is a child, at the cell's centre. Tiles set
/// before the tilemap is created are started by its creation, so components added after it find them in place.
class Tilemap : public Component {
public:
    explicit Tilemap(Grid grid) : _grid(grid) {}

    void OnCreate() override;

    float CellSize() const { return _grid.CellSize; }
    Vector3Int WorldToCell(Vector3 point) const { return _grid.CellAt(Object().ToLocal(point)); }
    /// The lower-left corner.
    Vector3 CellToWorld(Vector3Int cell) const { return Object().ToWorld(_grid.OriginOf(cell)); }
    Vector3 CellCenter(Vector3Int cell) const { return Object().ToWorld(_grid.CenterOf(cell)); }
    /// The smallest block that holds every tile.
    CellBounds Bounds() const;

    bool HasTile(Vector3Int cell) const { return _cells.contains(cell); }
    /// Null when the cell is empty or holds another class of tile.
    template <class T = Tile>
    T* GetTile(Vector3Int cell) const {
        const Cell* found = Find(cell);
        return found ? dynamic_cast<T*>(found->Content.get()) : nullptr;
    }
    CellPose PoseOf(Vector3Int cell) const;
    Ref<SceneObject> ObjectAt(Vector3Int cell) const;

    /// Replaces what the cell holds; a null tile leaves it empty.
    void SetTile(Vector3Int cell, std::shared_ptr<Tile> tile, CellPose pose = {});
    /// The cell's object is gone from sight and touch at once.
    void ClearTile(Vector3Int cell);
    /// Carries a tile, its pose and its object over whatever the other cell held. The tile is not started again.
    void MoveTile(Vector3Int from, Vector3Int to);

private:
    struct Cell {
        std::shared_ptr<Tile> Content;
        CellPose Pose;
        Ref<SceneObject> Instance;
        bool Started = false;
    };

    struct RowByRow {
        bool operator()(Vector3Int a, Vector3Int b) const { return std::tie(a.y, a.x, a.z) < std::tie(b.y, b.x, b.z); }
    };

    const Cell* Find(Vector3Int cell) const;
    void StartTile(Vector3Int position);

    Grid _grid;
    std::map<Vector3Int, Cell, RowByRow> _cells;
    bool _startsTiles = false;
};

} // namespace Halvik::Engine

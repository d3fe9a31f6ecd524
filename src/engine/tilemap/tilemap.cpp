/*
 * Keeps tiles in a sorted map of cells and gives a started tile its object if it has a template.
 * Tiles set before OnCreate wait in the map, and later ones start as soon as they are set.
 * Starting a tile runs hooks that may change the map, so cells are looked up again afterwards
 * instead of being held on to.
 */
#include "engine/tilemap/tilemap.h"

#include <algorithm>
#include <utility>

namespace Halvik::Engine {
namespace {

/// Hidden first, since destruction waits for the end of the frame.
void Discard(SceneObject* instance) {
    if (instance) {
        instance->SetActive(false);
        instance->Destroy();
    }
}

} // namespace

void Tilemap::OnCreate() {
    _startsTiles = true;
    // The positions are copied because a starting tile may set or clear cells during the loop.
    // StartTile skips those that are gone or already started by then.
    std::vector<Vector3Int> positions;
    for (const auto& [position, cell] : _cells)
        positions.push_back(position);
    for (const Vector3Int position : positions)
        StartTile(position);
}

CellBounds Tilemap::Bounds() const {
    if (_cells.empty())
        return {};
    Vector3Int min = _cells.begin()->first;
    Vector3Int max = min;
    for (const auto& [position, cell] : _cells) {
        min = {std::min(min.x, position.x), std::min(min.y, position.y)};
        max = {std::max(max.x, position.x), std::max(max.y, position.y)};
    }
    // Both end cells count, so columns 2 to 4 make a width of 3.
    return {min, {max.x - min.x + 1, max.y - min.y + 1}};
}

CellPose Tilemap::PoseOf(Vector3Int cell) const {
    const Cell* found = Find(cell);
    return found ? found->Pose : CellPose{};
}

Ref<SceneObject> Tilemap::ObjectAt(Vector3Int cell) const {
    const Cell* found = Find(cell);
    return found ? found->Instance : nullptr;
}

void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<Tile> tile, CellPose pose) {
    ClearTile(cell);
    if (!tile)
        return;
    _cells[cell] = {.Content = std::move(tile), .Pose = pose};
    if (_startsTiles)
        StartTile(cell);
}

void Tilemap::ClearTile(Vector3Int cell) {
    if (const auto removed = _cells.extract(cell))
        Discard(removed.mapped().Instance.Get());
}

void Tilemap::MoveTile(Vector3Int from, Vector3Int to) {
    // Taken out before the target is cleared, so moving a tile onto its own cell keeps it. An
    // empty source leaves the target untouched.
    auto moved = _cells.extract(from);
    if (!moved)
        return;
    ClearTile(to);
    moved.key() = to;
    if (const auto instance = _cells.insert(std::move(moved)).position->second.Instance)
        instance->SetLocalPosition(_grid.CenterOf(to));
}

const Tilemap::Cell* Tilemap::Find(Vector3Int cell) const {
    const auto found = _cells.find(cell);
    return found == _cells.end() ? nullptr : &found->second;
}

void Tilemap::StartTile(Vector3Int position) {
    const auto found = _cells.find(position);
    // Marked as started before any hook runs, so a hook that comes back to this cell cannot start
    // it twice.
    if (found == _cells.end() || std::exchange(found->second.Started, true))
        return;

    // The start-up may clear this very cell.
    const std::shared_ptr<Tile> tile = found->second.Content;
    SceneObject* instance = nullptr;
    if (tile->ObjectTemplate())
        instance = &tile->ObjectTemplate().Instantiate({.Parent = &Object(), .Position = CellCenter(position)});

    // The object's creation hooks may have cleared or replaced the cell.
    const auto cell = _cells.find(position);
    // The same tile may have been set here anew and have its own object by now, which is why the
    // instance is checked as well. The object made above then belongs to no cell.
    if (cell == _cells.end() || cell->second.Content != tile || cell->second.Instance) {
        Discard(instance);
        return;
    }
    // Stored before the start-up, which can then find it through ObjectAt.
    cell->second.Instance = instance;
    tile->StartUp(*this, position, instance);
}

} // namespace Halvik::Engine

#pragma once

#include "engine/scene/template.h"

namespace Halvik::Engine {

class Tilemap;

/// How a cell's tile is mirrored and turned about the cell's centre.
struct CellPose {
    Vector3 Scale = Vector3::One;
    /// In degrees, counter-clockwise.
    float Angle = 0;

    friend bool operator==(const CellPose&, const CellPose&) = default;
};

/// What a tilemap's cell holds. Any number of cells may share one tile; each gets its own copy of the tile's object,
/// which is all that is seen or touched of it.
class Tile {
public:
    explicit Tile(Template<SceneObject> objectTemplate = {}) : _objectTemplate(std::move(objectTemplate)) {}
    virtual ~Tile() = default;

    const Template<SceneObject>& ObjectTemplate() const { return _objectTemplate; }
    /// Holds for the cells that are started afterwards.
    void ChangeSceneObject(Template<SceneObject> objectTemplate) { _objectTemplate = std::move(objectTemplate); }

    /// Called once the cell has its object, which is null for a tile without a template. It may set other cells.
    virtual void StartUp(Tilemap& /*tilemap*/, Vector3Int /*cell*/, SceneObject* /*object*/) {}

private:
    Template<SceneObject> _objectTemplate;
};

} // namespace Halvik::Engine

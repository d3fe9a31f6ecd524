#pragma once

#include "engine/scene/component.h"
#include "engine/tilemap/grid.h"

namespace Halvik::Vexlings {

/// The shape of a blast in cells, with one child object at the centre of each. An instance pushes and hurts what its
/// cells touch, once; the template's cells also say which tiles break and what the aim outline shows.
class ExplosionPattern : public Component {
public:
    /// The share of the damage by ring around the centre cell. The limits are inclusive.
    struct Rings {
        int MaxDamageLimit = 1;
        int MediumDamageLimit = 3;
        float MaxDamageMultiplier = 1;
        float MediumDamageMultiplier = 0.75f;
        float LeastDamageMultiplier = 0.5f;
    };

    /// A character takes the damage of the first cell that touches it, so the cells go from the centre outwards.
    ExplosionPattern(std::vector<Ref<SceneObject>> childObjects, Grid grid, Rings rings);

    /// Each cell's offset from the centre cell, in the order of `ChildObjects`.
    const std::vector<Vector3Int>& Positions() const { return _positions; }
    const std::vector<Ref<SceneObject>>& ChildObjects() const { return _childObjects; }

    float GetDamagePercentage(int i) const;
    void CheckExplosionCollisions(float force, float damage);

private:
    std::vector<Vector3Int> _positions;
    std::vector<Ref<SceneObject>> _childObjects;
    Grid _grid;
    Rings _rings;
    bool _damaged = false;
};

} // namespace Halvik::Vexlings

/*
 * Applies a blast cell by cell. The constructor turns the child objects into grid cells, whose
 * distance from the centre sets the share of the damage, and the collision check strikes what
 * overlaps each cell's box.
 */
#include "terrain/explosions/explosion_pattern.h"

#include "engine/physics/physics_2d.h"
#include "terrain/explosions/explosion.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Halvik::Vexlings {

ExplosionPattern::ExplosionPattern(std::vector<Ref<SceneObject>> childObjects, Grid grid, Rings rings)
    : _childObjects(std::move(childObjects)), _grid(grid), _rings(rings) {
    for (const auto& child : _childObjects)
        _positions.push_back(_grid.CellAt(child->LocalPosition()));
}

float ExplosionPattern::GetDamagePercentage(int i) const {
    const Vector3Int cell = _positions.at(static_cast<std::size_t>(i));
    // Rings are square: cell (3, -2) lies in ring 3, which takes 0.75 of the damage under the
    // default limits.
    const int ring = std::max(std::abs(cell.x), std::abs(cell.y));
    if (ring <= _rings.MaxDamageLimit)
        return _rings.MaxDamageMultiplier;
    return ring <= _rings.MediumDamageLimit ? _rings.MediumDamageMultiplier : _rings.LeastDamageMultiplier;
}

void ExplosionPattern::CheckExplosionCollisions(float force, float damage) {
    if (std::exchange(_damaged, true))
        return;
    const Vector2 cellSize = Vector2::One * _grid.CellSize;
    std::array<CastHit, Explosion::MaxHits> results;
    // The index keeps step with `_positions`, which was filled in the same order.
    for (int i = 0; const auto& cell : _childObjects) {
        const float cellDamage = GetDamagePercentage(i++) * damage;
        // The push starts from the pattern's centre, not from the cell that was touched.
        for (const CastHit& hit : Physics2D::BoxCastAll(cell->Position().XY(), cellSize, Vector2::Zero, 0, results))
            Explosion::Strike(hit.Collider->Object(), Position().XY(), force, cellDamage);
    }
}

} // namespace Halvik::Vexlings

/*
 * Takes the baked picture first and the outline second. The caller places the object in between,
 * because the outline is made local with the object's transform at that moment.
 */
#include "terrain/sliceable/converted_sprite.h"

#include "engine/tween/tween.h"
#include "terrain/sliceable/slicer_terrain_events.h"

namespace Halvik::Vexlings {
namespace {

constexpr float TerrainZ = -1;
constexpr int FramesUntilSliceable = 2;

} // namespace

void ConvertedSprite::SetSprite(Sprite newSprite) {
    // x and y are read anew at each step, so a move made meanwhile is kept.
    const auto setZ = [this](float z) { Object().SetPosition({Position().XY(), z}); };
    Tweens::To(
        *this, [this] { return Position().z; }, setZ, TerrainZ, 0s);
    _spriteRenderer->SetSprite(std::move(newSprite));
    AfterFrames(FramesUntilSliceable, [this] { _slicer->Initialize(); });
    SlicerTerrainEvents::EnsureOn(Object());
}

void ConvertedSprite::SetCollider(const PolygonCollider2D& oldCollider) {
    // With the object unturned and unscaled at (10, 5), world point (12, 6) becomes (2, 1).
    _polygonCollider->SetPolygon(Polygon2D{oldCollider.Polygon().Points}.Mapped(Object().WorldMatrix().Inverse()));
}

} // namespace Halvik::Vexlings

#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/slicing/sliceable.h"

namespace Halvik::Vexlings {

/// Receives a baked spline shape, picture and outline, and makes sliceable terrain of it.
class ConvertedSprite final : public Component {
public:
    ConvertedSprite(Ref<SpriteRenderer> spriteRenderer, Ref<PolygonCollider2D> polygonCollider, Ref<Sliceable> slicer)
        : _spriteRenderer(std::move(spriteRenderer)), _polygonCollider(std::move(polygonCollider)),
          _slicer(std::move(slicer)) {}

    /// The slicer starts a little later, which leaves time to place the object and set its collider.
    void SetSprite(Sprite newSprite);
    /// The old collider's points are taken as world points.
    void SetCollider(const PolygonCollider2D& oldCollider);

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<PolygonCollider2D> _polygonCollider;
    Ref<Sliceable> _slicer;
};

} // namespace Halvik::Vexlings

#include "engine/render/sprite_renderer.h"

namespace Halvik::Engine {

Rect SpriteRenderer::LocalRect() const {
    const Vector2 size = _setup.Size ? *_setup.Size : _setup.Picture.WorldSize();
    const Vector2 corner = -Scaled(size, _setup.Pivot);
    return {corner.x, corner.y, size.x, size.y};
}

void SpriteRenderer::Draw(Painter& painter) const {
    painter.SetTransform(Object());
    painter.DrawSprite(_setup.Picture, LocalRect(), _setup.Tint, _setup.Blend);
}

} // namespace Halvik::Engine

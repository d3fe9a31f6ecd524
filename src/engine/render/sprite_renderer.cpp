/*
 * Stretches the picture over a rectangle around the object's origin, sized by the setup or by the
 * picture itself.
 */
#include "engine/render/sprite_renderer.h"

namespace Halvik::Engine {

Rect SpriteRenderer::LocalRect() const {
    return Rect::FromCenter({}, _setup.Size ? *_setup.Size : _setup.Picture.WorldSize());
}

void SpriteRenderer::Draw(Painter& painter) const {
    painter.SetTransform(Object());
    painter.DrawSprite(_setup.Picture, LocalRect(), _setup.Tint, _setup.Blend);
}

} // namespace Halvik::Engine

/*
 * Draws the same rectangle once per material, in list order, skipping null entries and filling
 * with plain colour where a material has no texture.
 */
#include "engine/platform/mesh_renderer.h"

#include "engine/render/painter.h"

namespace Halvik::Engine {

void MeshRenderer::Draw(Painter& painter) const {
    painter.SetTransform(Object());
    for (const auto& material : _materials) {
        if (material && material->MainTexture)
            painter.DrawSprite(material->MainTexture, _area, material->MainColor);
        else if (material)
            painter.FillRect(_area, material->MainColor);
    }
}

} // namespace Halvik::Engine

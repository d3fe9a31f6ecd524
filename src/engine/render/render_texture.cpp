/*
 * Renders at once with the camera on the same object but calls back a frame later; an unusable
 * size takes the same path with nothing rendered.
 */
#include "engine/render/render_texture.h"

#include "engine/render/camera.h"

#include <algorithm>

namespace Halvik::Engine {

void RenderTexture::RequestReadback(const Owner& owner, std::function<void(const ReadbackRequest&)> done) const {
    ReadbackRequest request;
    if (_size && std::min(_size->x, _size->y) > 0 && std::max(_size->x, _size->y) <= LongestSide)
        request.Pixels = GetComponent<Camera>()->Render(*_size);
    owner.AfterFrames(1, [request = std::move(request), done = std::move(done)] { done(request); });
}

} // namespace Halvik::Engine

/*
 * Gathers triangles into a batch and hands it to the device when the texture changes or the frame
 * ends, which keeps the order of drawing.
 */
#include "engine/render/backend/paint_context.h"

namespace Halvik::Engine {

void PaintContext::BeginFrame(Color background) {
    _device.Clear(ToPixel(background));
}

void PaintContext::Add(const DeviceTexture* texture, std::initializer_list<DeviceVertex> triangles) {
    // The waiting triangles need the old texture: adding with A, A, B makes two draws.
    if (texture != _batchTexture)
        Flush();
    _batchTexture = texture;
    _batch.insert(_batch.end(), triangles);
}

void PaintContext::EndFrame() {
    Flush();
    _atlas.EndFrame();
    _sprites.EndFrame();
}

void PaintContext::Flush() {
    if (!_batch.empty())
        _device.Draw(_batchTexture, _batch);
    _batch.clear();
}

} // namespace Halvik::Engine

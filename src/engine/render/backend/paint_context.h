#pragma once

#include "engine/render/backend/glyph_cache.h"
#include "engine/render/backend/sprite_cache.h"

namespace Halvik::Engine {

/// What painters keep from frame to frame for one device: its textures, and the triangles not yet handed to it.
class PaintContext {
public:
    /// The device must outlive it.
    PaintContext(RenderDevice& device, Sharpening sharpening)
        : _device(device), _atlas(device), _sprites(_atlas, device, sharpening), _glyphs(_atlas) {}

    Vector2 TargetSize() const { return {static_cast<float>(_device.Width()), static_cast<float>(_device.Height())}; }
    const TextureAtlas& Atlas() const { return _atlas; }
    SpriteCache& Sprites() { return _sprites; }
    GlyphCache& Glyphs() { return _glyphs; }

    void BeginFrame(Color background);
    /// Triangles that follow each other with the same texture go to the device together.
    void Add(const DeviceTexture* texture, std::initializer_list<DeviceVertex> triangles);
    void EndFrame();

private:
    void Flush();

    RenderDevice& _device;
    TextureAtlas _atlas;
    SpriteCache _sprites;
    GlyphCache _glyphs;
    const DeviceTexture* _batchTexture = nullptr;
    std::vector<DeviceVertex> _batch;
};

} // namespace Halvik::Engine

#pragma once

#include "engine/render/bitmap.h"

#include <memory>
#include <span>

namespace Halvik::Engine {

/// A corner of a triangle in target pixels, y down. U and V run from 0 to 1 across the texture.
struct DeviceVertex {
    float X = 0;
    float Y = 0;
    float U = 0;
    float V = 0;
    Pixel Tint = 0;
};

/// Pixels held where a device can draw from them. It must not outlive its device.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;

    virtual void Write(int left, int top, const Bitmap& pixels) = 0;
};

/// Whatever turns triangles into pixels: the graphics card or the processor. Textures are filtered bilinearly.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual std::unique_ptr<DeviceTexture> CreateTexture(int width, int height) = 0;
    virtual void Clear(Pixel color) = 0;

    /// Blends triangles, three vertices each, over the target. Without a texture they show their tints alone.
    virtual void Draw(const DeviceTexture* texture, std::span<const DeviceVertex> triangles) = 0;
};

} // namespace Halvik::Engine

#pragma once

#include "engine/render/backend/render_device.h"

namespace Halvik::Engine {

/// Draws into a bitmap on the processor, for screenshots, baking and machines without a graphics card. It stands in
/// for SDL's software renderer, which neither filters textured triangles nor places them between pixels.
class SoftwareDevice final : public RenderDevice {
public:
    SoftwareDevice(int width, int height) : _target(width, height) {}

    const Bitmap& Target() const { return _target; }
    void Resize(int width, int height) { _target = Bitmap(width, height); }

    int Width() const override { return _target.Width(); }
    int Height() const override { return _target.Height(); }
    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height) override;
    void Clear(Pixel color) override;
    void Draw(const DeviceTexture* texture, std::span<const DeviceVertex> triangles) override;

private:
    Bitmap _target;
};

} // namespace Halvik::Engine

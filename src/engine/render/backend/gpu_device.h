#pragma once

#include "engine/render/backend/render_device.h"

struct SDL_Renderer;

namespace Halvik::Engine {

/// Draws with the graphics card, into the viewport of an SDL renderer that it does not own.
class GpuDevice final : public RenderDevice {
public:
    explicit GpuDevice(SDL_Renderer& renderer) : _renderer(renderer) {}

    /// Whether the renderer can blend premultiplied colours, as this device needs.
    static bool Suits(SDL_Renderer& renderer);

    int Width() const override;
    int Height() const override;
    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height) override;
    void Clear(Pixel color) override;
    void Draw(const DeviceTexture* texture, std::span<const DeviceVertex> triangles) override;

private:
    SDL_Renderer& _renderer;
};

} // namespace Halvik::Engine

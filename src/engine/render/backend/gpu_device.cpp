/*
 * Draws tinted, textured triangles through an SDL renderer, with colours already multiplied by
 * their alpha. Sizes and clearing follow the renderer's viewport, not its whole output. Clear and
 * Draw each set the blend mode they need, so neither relies on what the other left behind.
 */
#include "engine/render/backend/gpu_device.h"

#include "engine/render/backend/sdl_handle.h"

#include <SDL.h>

#include <stdexcept>
#include <vector>

namespace Halvik::Engine {
namespace {

// The source is added as it is and the target is scaled by one minus the source's alpha. A
// half-transparent white, stored as 128 in all four channels, over a grey of 200 gives 128 + 200 *
// 127 / 255, about 228.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color ToSdl(Pixel pixel) {
    using namespace PixelMath;
    return {static_cast<Uint8>(Red(pixel)), static_cast<Uint8>(Green(pixel)), static_cast<Uint8>(Blue(pixel)),
            static_cast<Uint8>(Alpha(pixel))};
}

SDL_Rect Viewport(SDL_Renderer& renderer) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(&renderer, &viewport);
    return viewport;
}

class GpuTexture final : public DeviceTexture {
public:
    GpuTexture(SDL_Renderer& renderer, int width, int height)
        : _texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height)) {
        // A texture that could not be made throws here, so a GpuTexture that exists has a handle.
        if (!_texture)
            throw std::runtime_error(SDL_GetError());
        // SDL blends textured triangles by the texture's own mode and untextured ones by the
        // renderer's draw mode, which is why Draw sets the same mode again.
        SDL_SetTextureBlendMode(Handle(), PremultipliedBlend());
        SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
    }

    SDL_Texture* Handle() const { return _texture.get(); }

    void Write(int left, int top, const Bitmap& pixels) override {
        // The area takes its size from the bitmap, so the whole bitmap is written with its top
        // left corner at the given position.
        const SDL_Rect area{left, top, pixels.Width(), pixels.Height()};
        SDL_UpdateTexture(Handle(), &area, pixels.Row(0), pixels.Pitch());
    }

private:
    SdlHandle<SDL_Texture, SDL_DestroyTexture> _texture;
};

} // namespace

bool GpuDevice::Suits(SDL_Renderer& renderer) {
    // SDL refuses a custom blend mode that the renderer's backend does not support, and that
    // refusal is the answer. When accepted, the mode stays set.
    return SDL_SetRenderDrawBlendMode(&renderer, PremultipliedBlend()) == 0;
}

int GpuDevice::Width() const {
    return Viewport(_renderer).w;
}

int GpuDevice::Height() const {
    return Viewport(_renderer).h;
}

std::unique_ptr<DeviceTexture> GpuDevice::CreateTexture(int width, int height) {
    return std::make_unique<GpuTexture>(_renderer, width, height);
}

void GpuDevice::Clear(Pixel color) {
    // SDL's own clear ignores the viewport and would paint the letterbox bars too.
    const SDL_Color fill = ToSdl(color);
    // Without blending, the colour replaces the last frame, even where it is transparent itself.
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&_renderer, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderFillRect(&_renderer, nullptr);
}

void GpuDevice::Draw(const DeviceTexture* texture, std::span<const DeviceVertex> triangles) {
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(triangles.size());
    for (const DeviceVertex& vertex : triangles)
        vertices.push_back({{vertex.X, vertex.Y}, ToSdl(vertex.Tint), {vertex.U, vertex.V}});
    SDL_SetRenderDrawBlendMode(&_renderer, PremultipliedBlend());
    // The cast requires a texture made by this device's CreateTexture. With no index list, SDL
    // takes the vertices three at a time in the order given.
    SDL_RenderGeometry(&_renderer, texture ? static_cast<const GpuTexture*>(texture)->Handle() : nullptr,
                       vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

} // namespace Halvik::Engine

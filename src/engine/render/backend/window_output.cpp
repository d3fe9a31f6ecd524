/*
 * Brings frames into an SDL window, either through an accelerated renderer or by copying pixels
 * drawn in memory. Open chooses between the two, and falls back to memory when a renderer cannot
 * be created or does not suit. A frame runs from BeginFrame through drawing on Device to Present.
 * In the software path BeginFrame also sizes the buffer and stores the area that Present copies
 * to.
 */
#include "engine/render/backend/window_output.h"

#include "engine/render/backend/gpu_device.h"
#include "engine/render/backend/sdl_surface.h"
#include "engine/render/backend/software_device.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace Halvik::Engine {
namespace {

using SdlRenderer = SdlHandle<SDL_Renderer, SDL_DestroyRenderer>;

class GpuOutput final : public WindowOutput {
public:
    explicit GpuOutput(SdlRenderer renderer) : _renderer(std::move(renderer)), _device(*_renderer) {}

    RenderDevice& Device() override { return _device; }

    SDL_Point Size() const override {
        SDL_Point size{};
        SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
        return size;
    }

    void BeginFrame(SDL_Rect area) override {
        SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        // Clearing ignores the viewport, so the whole window turns black, including what lies
        // outside the area.
        SDL_RenderClear(_renderer.get());
        SDL_RenderSetViewport(_renderer.get(), &area);
    }

    void Present() override { SDL_RenderPresent(_renderer.get()); }

private:
    // Must stay declared before the device, which is built from it and has to be destroyed first.
    SdlRenderer _renderer;
    GpuDevice _device;
};

class SoftwareOutput final : public WindowOutput {
public:
    explicit SoftwareOutput(SDL_Window& window) : _window(window) {
        // X11 takes plain pixels, but SDL would pass them through OpenGL all the same.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    RenderDevice& Device() override { return _device; }

    SDL_Point Size() const override {
        // Asked for anew on each call, because SDL drops the old surface when the window is
        // resized.
        const SDL_Surface* surface = SDL_GetWindowSurface(&_window);
        return surface ? SDL_Point{surface->w, surface->h} : SDL_Point{};
    }

    void BeginFrame(SDL_Rect area) override {
        _area = area;
        if (area.w != _device.Width() || area.h != _device.Height())
            _device.Resize(area.w, area.h);
    }

    void Present() override {
        SDL_Surface* surface = SDL_GetWindowSurface(&_window);
        if (!surface)
            return;
        // A 1600x900 area in a 1600x1000 window leaves 100 rows that the copy below does not
        // reach.
        if (_area.w != surface->w || _area.h != surface->h)
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        // The format without alpha makes this a plain copy, not a blend. SDL writes the clipped
        // rectangle back into _area, which BeginFrame sets again for the next frame.
        SDL_BlitSurface(ViewAsSurface(_device.Target(), SDL_PIXELFORMAT_XRGB8888).get(), nullptr, surface, &_area);
        SDL_UpdateWindowSurface(&_window);
    }

private:
    SDL_Window& _window;
    SoftwareDevice _device{0, 0};
    SDL_Rect _area{};
};

/// Without a graphics card OpenGL is emulated, at several times the memory and processor time of our own drawing.
bool HasGraphicsCard() {
#ifdef __linux__
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, [](const char* device) {
        std::error_code ignored;
        return std::filesystem::exists(device, ignored);
    });
#else
    return true;
#endif
}

} // namespace

std::unique_ptr<WindowOutput> WindowOutput::Open(SDL_Window& window) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A driver hint overrides the search for a card: "opengl" asks for one even where none was
    // found.
    const bool wantsCard = driver ? SDL_strcasecmp(driver, "software") != 0 : HasGraphicsCard();
    if (wantsCard) {
        // An unsuitable renderer is destroyed at the end of this block, before the software output
        // takes the window's surface; SDL does not allow both on one window.
        SdlRenderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (renderer && GpuDevice::Suits(*renderer))
            return std::make_unique<GpuOutput>(std::move(renderer));
    }
    return std::make_unique<SoftwareOutput>(window);
}

} // namespace Halvik::Engine

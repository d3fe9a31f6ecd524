#pragma once

#include "engine/render/backend/render_device.h"

#include <SDL_rect.h>

struct SDL_Window;

namespace Halvik::Engine {

/// The way from drawn frames into a window. A frame fills one area of the window, and the rest is black.
class WindowOutput {
public:
    /// Uses the graphics card if there is one, unless SDL_RENDER_DRIVER is "software". The window must outlive it.
    static std::unique_ptr<WindowOutput> Open(SDL_Window& window);
    virtual ~WindowOutput() = default;

    virtual RenderDevice& Device() = 0;
    /// The whole window's, in pixels.
    virtual SDL_Point Size() const = 0;
    virtual void BeginFrame(SDL_Rect area) = 0;
    /// May wait for the display.
    virtual void Present() = 0;
};

} // namespace Halvik::Engine

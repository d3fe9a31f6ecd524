/*
 * Passes pixels between SDL surfaces and bitmaps: one way as a converted copy, the other as a view
 * of shared memory.
 */
#include "engine/render/backend/sdl_surface.h"

#include <algorithm>

namespace Halvik::Engine {

Bitmap ToBitmap(const SdlSurface& surface) {
    if (!surface)
        return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.Row(0), bitmap.Pitch());
    std::transform(bitmap.Row(0), bitmap.Row(bitmap.Height()), bitmap.Row(0), PixelMath::Premultiply);
    return bitmap;
}

SdlSurface ViewAsSurface(const Bitmap& bitmap, SDL_PixelFormatEnum format) {
    // SDL neither copies nor frees these pixels, so the bitmap must outlive the surface and keep
    // its storage until then.
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Row(0)), bitmap.Width(),
                                                         bitmap.Height(), SDL_BITSPERPIXEL(format), bitmap.Pitch(),
                                                         format));
}

} // namespace Halvik::Engine

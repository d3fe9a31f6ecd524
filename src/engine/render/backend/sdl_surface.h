#pragma once

#include "engine/render/backend/sdl_handle.h"
#include "engine/render/bitmap.h"

#include <SDL_surface.h>

namespace Halvik::Engine {

using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

/// Copies a surface that has straight alpha. Null gives an empty bitmap.
Bitmap ToBitmap(const SdlSurface& surface);

/// A surface over the bitmap's own pixels, for SDL to read from.
SdlSurface ViewAsSurface(const Bitmap& bitmap, SDL_PixelFormatEnum format = SDL_PIXELFORMAT_ARGB8888);

} // namespace Halvik::Engine

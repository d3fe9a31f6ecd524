#pragma once

#include <memory>

namespace Halvik::Engine {

template <auto Release>
struct SdlReleaser {
    void operator()(auto* resource) const { Release(resource); }
};

/// Owns something that SDL allocated: `SdlHandle<SDL_Surface, SDL_FreeSurface>`.
template <typename T, auto Release>
using SdlHandle = std::unique_ptr<T, SdlReleaser<Release>>;

} // namespace Halvik::Engine

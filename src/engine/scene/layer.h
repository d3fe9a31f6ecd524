#pragma once

#include "engine/namespace.h"

#include <cstdint>
#include <initializer_list>

namespace Halvik::Engine {

/// An object's group for physics and cameras, from 0 to 15. The game names them.
using Layer = int;

inline constexpr Layer DefaultLayer = 0;
inline constexpr int LayerCount = 16;

/// A set of layers; empty by default.
class LayerMask {
public:
    static const LayerMask All;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers)
            _bits |= Bit(layer);
    }

    constexpr bool Contains(Layer layer) const { return (_bits & Bit(layer)) != 0; }
    constexpr std::uint16_t Bits() const { return _bits; }

    friend constexpr LayerMask operator~(LayerMask mask) {
        mask._bits = static_cast<std::uint16_t>(~mask._bits);
        return mask;
    }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;

private:
    static constexpr std::uint16_t Bit(Layer layer) { return static_cast<std::uint16_t>(1U << layer); }

    std::uint16_t _bits = 0;
};

inline constexpr LayerMask LayerMask::All = ~LayerMask{};

} // namespace Halvik::Engine

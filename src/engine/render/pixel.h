#pragma once

#include "engine/namespace.h"

#include <cstdint>

namespace Halvik::Engine {

/// 0xAARRGGBB with the colour already multiplied by the alpha, so that filtering never darkens an edge.
using Pixel = std::uint32_t;

/// Whole-pixel arithmetic. Two channels share each 32-bit multiplication, which also lets loops over these vectorise.
namespace PixelMath {

constexpr Pixel EvenChannels = 0x00FF00FF;
constexpr Pixel OddChannels = 0xFF00FF00;
constexpr Pixel OpaqueWhite = 0xFFFFFFFF;

/// The weight that stands for 1.
constexpr std::uint32_t Whole = 256;

constexpr Pixel Pack(std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint32_t alpha) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

constexpr std::uint32_t Alpha(Pixel pixel) {
    return pixel >> 24;
}

constexpr std::uint32_t Red(Pixel pixel) {
    return pixel >> 16 & 0xFF;
}

constexpr std::uint32_t Green(Pixel pixel) {
    return pixel >> 8 & 0xFF;
}

constexpr std::uint32_t Blue(Pixel pixel) {
    return pixel & 0xFF;
}

/// Stretches a channel's 0..255 to a weight of 0..Whole.
constexpr std::uint32_t ToWeight(std::uint32_t channel) {
    return channel + (channel >> 7);
}

constexpr Pixel Scale(Pixel pixel, std::uint32_t weight) {
    return ((pixel & EvenChannels) * weight >> 8 & EvenChannels) | ((pixel >> 8 & EvenChannels) * weight & OddChannels);
}

constexpr Pixel Mix(Pixel from, Pixel to, std::uint32_t weight) {
    const std::uint32_t rest = Whole - weight;
    const Pixel even = (from & EvenChannels) * rest + (to & EvenChannels) * weight;
    const Pixel odd = (from >> 8 & EvenChannels) * rest + (to >> 8 & EvenChannels) * weight;
    return (even >> 8 & EvenChannels) | (odd & OddChannels);
}

constexpr Pixel Multiply(Pixel pixel, Pixel tint) {
    return Pack(Red(pixel) * ToWeight(Red(tint)) >> 8, Green(pixel) * ToWeight(Green(tint)) >> 8,
                Blue(pixel) * ToWeight(Blue(tint)) >> 8, Alpha(pixel) * ToWeight(Alpha(tint)) >> 8);
}

/// Lays `top` over `bottom`. Channels saturate, because glowing pixels carry more colour than alpha.
constexpr Pixel Over(Pixel top, Pixel bottom) {
    constexpr Pixel Carries = 0x01000100;
    const Pixel rest = Scale(bottom, Whole - Alpha(top));
    Pixel even = (top & EvenChannels) + (rest & EvenChannels);
    Pixel odd = (top >> 8 & EvenChannels) + (rest >> 8 & EvenChannels);
    even |= Carries - (even >> 8 & EvenChannels);
    odd |= Carries - (odd >> 8 & EvenChannels);
    return (even & EvenChannels) | (odd << 8 & OddChannels);
}

constexpr Pixel Premultiply(Pixel straight) {
    return Scale(straight | 0xFF000000, Alpha(straight) + 1);
}

} // namespace PixelMath
} // namespace Halvik::Engine

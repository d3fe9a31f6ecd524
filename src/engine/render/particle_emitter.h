#pragma once

#include "engine/math/curve.h"
#include "engine/render/painter.h"
#include "engine/time/seconds.h"

#include <optional>

namespace Halvik::Engine {

/// One value, or two between which each particle draws its own.
struct FloatRange {
    float Min;
    float Max;

    constexpr FloatRange(float value = 0) : Min(value), Max(value) {}
    constexpr FloatRange(float min, float max) : Min(min), Max(max) {}
};

/// Where particles appear. A disc without extent is a point.
enum class EmitterShape { Disc, Ring, Box };

/// One kind of particle in an effect. Lengths are in the object's units and angles in degrees, counter-clockwise from
/// its x axis. Particles stay behind when the object moves on.
struct ParticleEmitter {
    Sprite Picture{};

    /// How many appear at once, when the emitter starts.
    int Burst = 0;
    /// How many appear per second, and per unit that the object travels, while the emitter lasts.
    float Rate = 0;
    float RatePerUnit = 0;
    /// From the start of the effect to the start of this emitter.
    Seconds Delay{};
    /// How long the rates last. None: until the effect is stopped.
    std::optional<Seconds> Duration{};
    /// In seconds.
    FloatRange Lifetime = 1;

    EmitterShape Shape = EmitterShape::Disc;
    /// The shape's radii, or half its sides.
    Vector2 Extent{};
    Vector2 Offset{};

    FloatRange Speed = 0;
    /// None: away from the shape's centre.
    std::optional<FloatRange> Direction{};
    /// Downward, in units per second squared. Smoke has a negative one.
    float Gravity = 0;
    /// The share of its speed that a particle loses per second.
    float Drag = 0;

    /// The picture's width.
    FloatRange Size = 1;
    FloatRange Angle = 0;
    /// In degrees per second.
    FloatRange Spin = 0;
    /// Measures the angle from the direction of flight.
    bool FaceMotion = false;

    /// Each particle takes one of these. None: white.
    std::vector<Color> Tints{};
    /// Factors on size and tint, over a life that runs from 0 to 1.
    Curve<float> SizeOverLife{};
    Curve<Color> TintOverLife{};

    BlendMode Blend = BlendMode::Normal;
};

} // namespace Halvik::Engine

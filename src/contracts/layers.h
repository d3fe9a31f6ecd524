#pragma once

#include "engine/scene/layer.h"

/// The game's layers. Which of them meet is set when the game starts.
namespace Halvik::Vexlings::Layers {

inline constexpr Layer Terrain = 1;
inline constexpr Layer Character = 2;
inline constexpr Layer Bullet = 3;
/// Like a bullet, but it meets no character.
inline constexpr Layer Rope = 4;
/// The sensors that tell when two characters stand on one spot. They meet only each other.
inline constexpr Layer OverlapSensor = 5;
inline constexpr Layer Prop = 6;
inline constexpr Layer Zone = 7;
inline constexpr Layer Pickup = 8;
/// Holds the one spline shape that is being baked into a sprite.
inline constexpr Layer Baking = 9;
inline constexpr Layer UI = 10;

/// What a character can stand on.
inline constexpr LayerMask Ground{Terrain, Prop};

} // namespace Halvik::Vexlings::Layers

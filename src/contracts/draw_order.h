#pragma once

/// What is drawn in front of what in the world; the higher, the nearer.
namespace Halvik::Vexlings::DrawOrder {

inline constexpr int Backdrop = -100;
inline constexpr int Tiles = 0;
inline constexpr int Props = 5;
/// Behind the wizards, so that it does not veil the one it threatens.
inline constexpr int BlastOutline = 8;
/// Up to Projectiles, for the parts of the puppets.
inline constexpr int Wizards = 10;
inline constexpr int Projectiles = 40;
inline constexpr int Effects = 50;
inline constexpr int Plates = 60;
inline constexpr int Aim = 70;

} // namespace Halvik::Vexlings::DrawOrder

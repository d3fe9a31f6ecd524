#pragma once

namespace Halvik::Vexlings {

/// The screen shows the camera with the highest of these.
namespace CameraPriority {
inline constexpr int Idle = 8;
/// The view of all characters.
inline constexpr int Group = 10;
inline constexpr int SkillDrop = 11;
inline constexpr int Followed = 12;
} // namespace CameraPriority

} // namespace Halvik::Vexlings

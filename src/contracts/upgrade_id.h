#pragma once

namespace Halvik::Vexlings {

/// The ids of a character's stats.
namespace UpgradeID {
inline constexpr const char* Heal = "Heal";
inline constexpr const char* Damage = "Damage";
inline constexpr const char* Range = "Range";
inline constexpr const char* FireRate = "Reload";
inline constexpr const char* ExplosionRadius = "BlastRadius";
inline constexpr const char* BulletSplit = "BulletSplit";
inline constexpr const char* GrenadeAmount = "GrenadeChance";
inline constexpr const char* NapalmDuration = "NapalmDuration";
inline constexpr const char* Shield = "Shield";
inline constexpr const char* Mine = "Mine";
inline constexpr const char* XPBoost = "XPBoost";
} // namespace UpgradeID

/// The ids of the steps on the permanent upgrade track.
namespace PermanentUpgradeID {
inline constexpr const char* Attack = "PermanentDamage";
inline constexpr const char* Range = "PermanentRange";
inline constexpr const char* HP = "PermanentHP";
inline constexpr const char* Luck = "PermanentLuck";
inline constexpr const char* XPBoost = "PermanentExpBoost";
} // namespace PermanentUpgradeID

} // namespace Halvik::Vexlings

/*
 * Lists the weapon modes; a value-initialised WeaponMode is Shooter, not None.
 */
#pragma once

namespace Halvik::Vexlings {

enum class WeaponMode { Shooter, NinjaRope, None };

} // namespace Halvik::Vexlings

#pragma once

#include "engine/time/seconds.h"

namespace Halvik::Vexlings {

/// The numbers of one kind of character.
struct CharacterData {
    float Hp = 0;
    /// In units per second.
    float MovementSpeed = 0;
    float MeleeDamage = 0;
    float MeleeRange = 0;
    Seconds MeleeAttackInterval{};
};

} // namespace Halvik::Vexlings

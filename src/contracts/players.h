/*
 * Gives the players' names and colours in a table whose length also sets the upper limit on
 * players.
 */
#pragma once

#include "engine/math/color.h"

#include <array>

namespace Halvik::Vexlings {

struct PlayerIdentity {
    const char* Name;
    Color Tint;
};

/// In turn order.
inline constexpr std::array PlayerIdentities{
    PlayerIdentity{"Blue", {0.13f, 0.13f, 1}},
    PlayerIdentity{"Red", {1, 0, 0}},
    PlayerIdentity{"Green", {0, 0.75f, 0}},
    PlayerIdentity{"Yellow", {1, 0.75f, 0}},
};

inline constexpr int FewestPlayers = 2;
// Follows the table: four entries make 4.
inline constexpr int MostPlayers = PlayerIdentities.size();

} // namespace Halvik::Vexlings

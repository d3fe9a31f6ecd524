/*
 * Numbers the kinds of tile from a single list, which the enum expands into enumerators and NameOf
 * into strings, so that a kind's number and name cannot drift apart. TileManager leans on both: it
 * sorts the kinds into groups by the start of their names, and StaticTile picks the red ones by
 * the first and last of their run in each group. A kind placed outside the run of its group makes
 * TileManager::Initialize throw, and a red one placed outside those ends counts as destructible.
 */
#pragma once

#include <cstdint>
#include <string_view>

// Level files store these by number, so the order is fixed: single cells, then left, right, top and bottom halves.
// clang-format off
#define TILE_PHYSICS_TILE_IDS(X) \
    X(Empty_1x1) \
    X(BlueBattlementCurvedZ_1x1_ToLeft) \
    X(BlueBattlementCurvedZ_1x1_ToRight) \
    X(BlueBattlementZ_1x1) \
    X(BlueStone_1x1) \
    X(BlueStoneGrid_1x1) \
    X(BlueStoneMetalRing_1x1) \
    X(BlueStoneRoundedCornerZ_1x1_ToLeft) \
    X(BlueStoneRoundedCornerZ_1x1_ToRight) \
    X(BlueStoneRoundedZ_1x1_ToLeft) \
    X(BlueStoneRoundedZ_1x1_ToRight) \
    X(BlueStoneSquareZ_1x1) \
    X(GreenBattlementCurvedZ_1x1_ToLeft) \
    X(GreenBattlementCurvedZ_1x1_ToRight) \
    X(GreenBattlementZ_1x1) \
    X(GreenStone_1x1) \
    X(GreenStoneGrid_1x1) \
    X(GreenStoneMetalRing_1x1) \
    X(GreenStoneRoundedCornerZ_1x1_ToLeft) \
    X(GreenStoneRoundedCornerZ_1x1_ToRight) \
    X(GreenStoneRoundedZ_1x1_ToLeft) \
    X(GreenStoneRoundedZ_1x1_ToRight) \
    X(GreenStoneSquareZ_1x1) \
    X(RedBattlementCurvedZ_1x1_ToLeft) \
    X(RedBattlementCurvedZ_1x1_ToRight) \
    X(RedBattlementZ_1x1) \
    X(RedStone_1x1) \
    X(RedStoneGrid_1x1) \
    X(RedStoneMetalRing_1x1) \
    X(RedStoneRoundedCornerZ_1x1_ToLeft) \
    X(RedStoneRoundedCornerZ_1x1_ToRight) \
    X(RedStoneRoundedZ_1x1_ToLeft) \
    X(RedStoneRoundedZ_1x1_ToRight) \
    X(RedStoneSquareZ_1x1) \
    X(Spikes_1x1) \
    X(WoodenStairs_1x1_ToLeft) \
    X(WoodenStairs_1x1_ToRight) \
    X(Left_BlueBattlementZ_2x1) \
    X(Left_BlueBattlementCurvedZ_2x1_ToLeft) \
    X(Left_BlueBattlementCurvedZ_2x1_ToRight) \
    X(Left_BlueStairs_2x1_ToLeft) \
    X(Left_BlueStairs_2x1_ToRight) \
    X(Left_BlueStone_2x1) \
    X(Left_BlueStoneArch_2x1) \
    X(Left_BlueStoneZ_2x1) \
    X(Left_GreenBattlementZ_2x1) \
    X(Left_GreenBattlementCurvedZ_2x1_ToLeft) \
    X(Left_GreenBattlementCurvedZ_2x1_ToRight) \
    X(Left_GreenStairs_2x1_ToRight) \
    X(Left_GreenStairs_2x1_ToLeft) \
    X(Left_GreenStone_2x1) \
    X(Left_GreenStoneArch_2x1) \
    X(Left_GreenStoneZ_2x1) \
    X(Left_RedBattlementZ_2x1) \
    X(Left_RedBattlementCurvedZ_2x1_ToLeft) \
    X(Left_RedBattlementCurvedZ_2x1_ToRight) \
    X(Left_RedStairs_2x1_ToLeft) \
    X(Left_RedStairs_2x1_ToRight) \
    X(Left_RedStone_2x1) \
    X(Left_RedStoneArch_2x1) \
    X(Left_RedStoneZ_2x1) \
    X(Right_BlueBattlementZ_2x1) \
    X(Right_BlueBattlementCurvedZ_2x1_ToLeft) \
    X(Right_BlueBattlementCurvedZ_2x1_ToRight) \
    X(Right_BlueStairs_2x1_ToLeft) \
    X(Right_BlueStairs_2x1_ToRight) \
    X(Right_BlueStone_2x1) \
    X(Right_BlueStoneArch_2x1) \
    X(Right_BlueStoneZ_2x1) \
    X(Right_GreenBattlementZ_2x1) \
    X(Right_GreenBattlementCurvedZ_2x1_ToLeft) \
    X(Right_GreenBattlementCurvedZ_2x1_ToRight) \
    X(Right_GreenStairs_2x1_ToRight) \
    X(Right_GreenStairs_2x1_ToLeft) \
    X(Right_GreenStone_2x1) \
    X(Right_GreenStoneArch_2x1) \
    X(Right_GreenStoneZ_2x1) \
    X(Right_RedBattlementZ_2x1) \
    X(Right_RedBattlementCurvedZ_2x1_ToLeft) \
    X(Right_RedBattlementCurvedZ_2x1_ToRight) \
    X(Right_RedStairs_2x1_ToLeft) \
    X(Right_RedStairs_2x1_ToRight) \
    X(Right_RedStone_2x1) \
    X(Right_RedStoneArch_2x1) \
    X(Right_RedStoneZ_2x1) \
    X(Top_BlueStoneRoundedSideZ_1x2_ToLeft) \
    X(Top_BlueStoneRoundedSideZ_1x2_ToRight) \
    X(Top_BlueWindow_1x2) \
    X(Top_GreenStoneRoundedSideZ_1x2_ToLeft) \
    X(Top_GreenStoneRoundedSideZ_1x2_ToRight) \
    X(Top_GreenWindow_1x2) \
    X(Top_RedStoneRoundedSideZ_1x2_ToLeft) \
    X(Top_RedStoneRoundedSideZ_1x2_ToRight) \
    X(Top_RedWindow_1x2) \
    X(Bottom_BlueStoneRoundedSideZ_1x2_ToLeft) \
    X(Bottom_BlueStoneRoundedSideZ_1x2_ToRight) \
    X(Bottom_BlueWindow_1x2) \
    X(Bottom_GreenStoneRoundedSideZ_1x2_ToLeft) \
    X(Bottom_GreenStoneRoundedSideZ_1x2_ToRight) \
    X(Bottom_GreenWindow_1x2) \
    X(Bottom_RedStoneRoundedSideZ_1x2_ToLeft) \
    X(Bottom_RedStoneRoundedSideZ_1x2_ToRight) \
    X(Bottom_RedWindow_1x2)
// clang-format on

namespace TilePhysics {

/// The kind of tile in one cell. A tile that covers two cells has a kind for each half.
enum class TileId : std::uint8_t {
// No enumerator is given a value, so the numbers run from 0 in list order: single cells take 0 to
// 36, left halves 37 to 60, right halves 61 to 84, top halves 85 to 93 and bottom halves 94 to
// 102. A kind inserted in the middle shifts every number after it.
#define TILE_PHYSICS_ENUMERATOR(name) name,
    // Empty_1x1 has to stay first. WorldState fills a new grid with zero words and leaves one
    // behind when a tile moves down, and such a word reads as an empty cell only while Empty_1x1
    // is 0.
    TILE_PHYSICS_TILE_IDS(TILE_PHYSICS_ENUMERATOR)
#undef TILE_PHYSICS_ENUMERATOR
};

// The last number is 102, which makes 103 kinds. A kind added at the end of the list must replace
// Bottom_RedWindow_1x2 here: the count sizes the table in NameOf, which does not compile with a
// name too many, and TileManager's table of flips.
inline constexpr int TileIdCount = static_cast<int>(TileId::Bottom_RedWindow_1x2) + 1;

/// The enumerator's own name; empty for a number that is no kind.
std::string_view NameOf(TileId id);

/// An older numbering of the kinds, 0 to 138, which `TileId` replaces.
enum class TileEnum : std::uint8_t { First = 0, Last = 138 };

} // namespace TilePhysics

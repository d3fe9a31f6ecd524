/*
 * Derives what a kind is from its name and number. Initialize walks the kinds in number order,
 * noting the first and last of each group and which kinds are flipped. The group queries then
 * merely compare numbers, so they give no useful answer before it has run.
 */
#include "terrain/tilephysics/tile_manager.h"

#include <stdexcept>
#include <string>

namespace TilePhysics {
namespace {

TileReadState GroupOf(std::string_view name) {
    using enum TileReadState;
    for (const auto& [prefix, group] :
         {std::pair{"Left_", Left}, {"Right_", Right}, {"Top_", Top}, {"Bottom_", Bottom}})
        if (name.starts_with(prefix))
            return group;
    // A name with none of these prefixes, Empty_1x1 included, counts as a single cell.
    return Single;
}

} // namespace

void TileManager::Initialize() {
    auto reading = TileReadState::None;
    for (std::size_t value = 0; value < _flipHorizontalTiles.size(); ++value) {
        const auto id = static_cast<TileId>(value);
        const std::string_view name = NameOf(id);
        _flipHorizontalTiles[value] = name.ends_with("_ToLeft");

        const TileReadState group = GroupOf(name);
        Range& range = _ranges[static_cast<std::size_t>(group)];
        // A group can open only right after the one before it: Left, 2, may follow Single, 1, but
        // a left half among the right ones throws, and so does a skipped group.
        if (static_cast<int>(group) == static_cast<int>(reading) + 1) {
            reading = group;
            range.First = id;
        } else if (group != reading) {
            throw std::logic_error("Invalid TileId enum order " + std::string(name));
        }
        range.Last = id;
    }
}

bool TileManager::StaticTile(TileId id) {
    using enum TileId;
    const auto within = [id](TileId first, TileId last) { return first <= id && id <= last; };
    return within(RedBattlementCurvedZ_1x1_ToLeft, RedStoneSquareZ_1x1) ||
           within(Left_RedBattlementZ_2x1, Left_RedStoneZ_2x1) ||
           within(Right_RedBattlementZ_2x1, Right_RedStoneZ_2x1) ||
           within(Top_RedStoneRoundedSideZ_1x2_ToLeft, Top_RedWindow_1x2) ||
           within(Bottom_RedStoneRoundedSideZ_1x2_ToLeft, Bottom_RedWindow_1x2);
}

bool TileManager::InRange(TileReadState group, TileId id) const {
    const Range& range = _ranges[static_cast<std::size_t>(group)];
    return range.First <= id && id <= range.Last;
}

} // namespace TilePhysics

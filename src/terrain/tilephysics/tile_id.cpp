/*
 * Looks up a kind's name by its number, in a table made from the same list as the enum itself.
 */
#include "terrain/tilephysics/tile_id.h"

#include <array>

namespace TilePhysics {

std::string_view NameOf(TileId id) {
#define TILE_PHYSICS_NAME(name) #name,
    static constexpr std::array<std::string_view, TileIdCount> Names{TILE_PHYSICS_TILE_IDS(TILE_PHYSICS_NAME)};
#undef TILE_PHYSICS_NAME
    const auto index = static_cast<std::size_t>(id);
    return index < Names.size() ? Names[index] : std::string_view{};
}

} // namespace TilePhysics

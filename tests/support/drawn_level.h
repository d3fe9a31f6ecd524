#pragma once

#include "scenes/content/level_map.h"
#include "terrain/tilemap/level_grid.h"

#include <map>

namespace Halvik::Testing {

/// Top row first: R is red stone, # blue stone, <> the halves of a wide stone, and / and ` stairs that rise to the
/// right and to the left. The feet of a, b, c and d are the spawn points, in that order.
inline Vexlings::LevelMap Drawn(const std::vector<std::string>& rows) {
    using namespace Vexlings;
    static const std::map<char, TileId> Kinds{{'R', TileId::RedStone_1x1},
                                              {'#', TileId::BlueStone_1x1},
                                              {'/', TileId::WoodenStairs_1x1_ToRight},
                                              {'`', TileId::WoodenStairs_1x1_ToLeft},
                                              {'<', TileId::Left_BlueStone_2x1}};
    LevelMap level{.Size = {static_cast<int>(rows.back().size()), static_cast<int>(rows.size())}};
    std::map<char, Vector2> spawnPoints;
    for (int y = level.Size.y; const std::string& row : rows) {
        --y;
        for (int x = 0; const char mark : row) {
            if (Kinds.contains(mark))
                level.Cells.push_back({{x, y}, Kinds.at(mark)});
            else if (mark >= 'a' && mark <= 'd')
                spawnPoints[mark] = LevelGrid.CenterOf({x, y}).XY() + Vector2::Down;
            ++x;
        }
    }
    for (const auto& [mark, feet] : spawnPoints)
        level.SpawnPoints.push_back(feet);
    return level;
}

} // namespace Halvik::Testing

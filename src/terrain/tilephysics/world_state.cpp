/*
 * Stores the grid row by row in one flat vector of words and does the work that spans several
 * cells. A zero word is an empty cell at rest, which new grids and vacated cells rely on.
 */
#include "terrain/tilephysics/world_state.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>

namespace TilePhysics {

WorldState::WorldState(int width, int height) : _width(width), _height(height) {
    // Multiplied in 64 bits, since 65536 by 65536 would overflow an int before the check.
    const std::int64_t count = std::int64_t{width} * height;
    if (width < 0 || height < 0 || count > std::numeric_limits<int>::max())
        throw std::invalid_argument("A world cannot be " + std::to_string(width) + " by " + std::to_string(height));
    _tileData.resize(static_cast<std::size_t>(count));
}

void WorldState::MoveTileDown(int fromX, int fromY) {
    // The cell below is looked up first, so a move from row 0 throws with nothing changed.
    // Whatever the cell below held is overwritten.
    std::int32_t& below = Word(IndexOf(fromX, fromY - 1));
    below = std::exchange(Word(IndexOf(fromX, fromY)), 0);
}

std::pair<int, int> WorldState::GetAllocatedSize() const {
    std::pair largest{0, 0};
    for (int index = 0; index < TileCount(); ++index) {
        if (GetTileId(index) != TileId::Empty_1x1)
            largest = {std::max(largest.first, index % _width), index / _width};
    }
    return largest;
}

int WorldState::NextUnsettled(int start) const {
    // Both states have this bit and the other two lack it, so the words of a whole run can be tested as one.
    constexpr std::int32_t UnsettledBit = static_cast<std::int32_t>(TileState::Destroyed) << StateShift;
    constexpr std::size_t RunLength = 64;

    auto index = static_cast<std::size_t>(start);
    while (index < _tileData.size() && (_tileData[index] & UnsettledBit) == 0) {
        // The bit stays set unless a whole run is tested, which makes the step 1. In a grid of 256
        // cells, a search from 70 steps singly to 128, then skips to 192 at once if nothing there
        // is unsettled.
        std::int32_t run = UnsettledBit;
        if (index % RunLength == 0 && index + RunLength <= _tileData.size())
            run = std::accumulate(&_tileData[index], &_tileData[index] + RunLength, 0, std::bit_or{});
        index += (run & UnsettledBit) == 0 ? RunLength : 1;
    }
    return static_cast<int>(index);
}

void WorldState::ThrowOutside(int x, int y) {
    throw std::out_of_range("Cell " + std::to_string(x) + ":" + std::to_string(y) + " is outside the world");
}

} // namespace TilePhysics

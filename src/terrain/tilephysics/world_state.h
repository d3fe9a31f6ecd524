#pragma once

#include "terrain/tilephysics/tile_id.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace TilePhysics {

enum class TileState : std::uint8_t {
    None,
    Connected, ///< Supported.
    Destroyed, ///< To be removed at the next update.
    Collapsed, ///< Falling.
};

/// A grid of cells, each one word: tile id in bits 0-7, fall offset in bits 8-15, state in bits 24-31.
/// Cell (x, y) has index x + y * Width(), and row 0 is the bottom. Access outside the grid throws `std::out_of_range`.
class WorldState {
public:
    WorldState(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int TileCount() const { return static_cast<int>(_tileData.size()); }
    std::span<const std::int32_t> TileData() const { return _tileData; }
    bool Contains(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }

    TileId GetTileId(int index) const { return TileId{Byte(Word(index), IdShift)}; }
    TileId GetTileId(int x, int y) const { return GetTileId(IndexOf(x, y)); }
    TileState GetTileState(int index) const { return StateOf(Word(index)); }
    TileState GetTileState(int x, int y) const { return GetTileState(IndexOf(x, y)); }
    /// How far a falling tile has sunk below its cell, in the engine's steps.
    std::uint8_t GetTileOffset(int index) const { return Byte(Word(index), OffsetShift); }
    std::uint8_t GetTileOffset(int x, int y) const { return GetTileOffset(IndexOf(x, y)); }

    /// Also resets the cell's offset and state.
    void SetTileId(int index, TileId id) { Word(index) = static_cast<std::uint8_t>(id); }
    void SetTileId(int x, int y, TileId id) { SetTileId(IndexOf(x, y), id); }
    void SetTileState(int index, TileState state) { SetByte(index, StateShift, static_cast<std::uint8_t>(state)); }
    void SetTileState(int x, int y, TileState state) { SetTileState(IndexOf(x, y), state); }
    void SetTileOffset(int index, std::uint8_t offset) { SetByte(index, OffsetShift, offset); }
    void SetTileOffset(int x, int y, std::uint8_t offset) { SetTileOffset(IndexOf(x, y), offset); }

    /// Moves the whole word one row down and leaves the cell empty.
    void MoveTileDown(int fromX, int fromY);

    /// The largest x and the largest y that hold a tile; (0, 0) for an empty grid.
    std::pair<int, int> GetAllocatedSize() const;

    /// The first index from `start` on whose cell is `Destroyed` or `Collapsed`, or `TileCount()` when there is none.
    int NextUnsettled(int start) const;

    static TileState StateOf(std::int32_t word) { return TileState{Byte(word, StateShift)}; }

private:
    static constexpr int IdShift = 0;
    static constexpr int OffsetShift = 8;
    static constexpr int StateShift = 24;

    static std::uint8_t Byte(std::int32_t word, int shift) { return static_cast<std::uint8_t>(word >> shift); }
    [[noreturn]] static void ThrowOutside(int x, int y);

    int IndexOf(int x, int y) const {
        if (!Contains(x, y))
            ThrowOutside(x, y);
        return x + y * _width;
    }

    std::int32_t Word(int index) const { return _tileData.at(static_cast<std::size_t>(index)); }
    std::int32_t& Word(int index) { return _tileData.at(static_cast<std::size_t>(index)); }

    void SetByte(int index, int shift, std::uint8_t value) {
        std::int32_t& word = Word(index);
        word = (word & ~(0xFF << shift)) | (value << shift);
    }

    int _width;
    int _height;
    std::vector<std::int32_t> _tileData;
};

} // namespace TilePhysics

/*
 * Turns a Tiled map into a LevelMap, or fails on the content node that breaks a rule.
 * LevelMap::Load checks the format, then builds a PaintedTiles, which keeps the whole terrain
 * layer with its empty cells and both halves of large tiles. Size, main cells, support and the
 * ground under standing points are worked out from that one object. Tiled measures down from the
 * top in pixels, while the results have y up in world units, so the map's row count goes along
 * wherever positions are converted.
 */
#include "scenes/content/level_map.h"

#include "contracts/game.h"
#include "contracts/players.h"
#include "engine/content/content_node.h"
#include "terrain/tilemap/level_grid.h"
#include "terrain/tilemap/tile_object.h"
#include "terrain/tilephysics/physic_engine.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Halvik::Vexlings {
namespace {

using TilePhysics::NameOf;

// Holds a map to 65,536 cells, so the products of its sides fit easily in an int.
constexpr int LongestSide = 256;

// Tiled keeps a cell's flips in the top bits of its tile number.
constexpr std::uint32_t FlipHorizontal = 1U << 31;
constexpr std::uint32_t FlipVertical = 1U << 30;
constexpr std::uint32_t FlipDiagonal = 1U << 29;
constexpr std::uint32_t Flips = FlipHorizontal | FlipVertical | FlipDiagonal;

// Six of the eight flip combinations are a plain mirroring or a turn. The diagonal flip alone and
// all three together are mirrored quarter turns; they give nullopt, and Read fails. Angles count
// anticlockwise: Tiled's clockwise quarter turn, diagonal with horizontal, becomes 270.
std::optional<CellPose> PoseOf(std::uint32_t flips) {
    switch (flips) {
    case 0: return CellPose{};
    case FlipHorizontal: return CellPose{.Scale = {-1, 1, 1}};
    case FlipVertical: return CellPose{.Scale = {1, -1, 1}};
    case FlipDiagonal | FlipVertical: return CellPose{.Angle = 90};
    case FlipHorizontal | FlipVertical: return CellPose{.Angle = 180};
    case FlipDiagonal | FlipHorizontal: return CellPose{.Angle = 270};
    default: return std::nullopt;
    }
}

// Goes on after a match, because std::exchange hands back the earlier find and a second entry of
// that name must fail.
std::optional<ContentNode> FindNamed(const ContentNode& list, std::string_view name) {
    std::optional<ContentNode> found;
    for (const ContentNode& item : list.Items()) {
        if (item["name"].String() == name && std::exchange(found, item))
            item["name"].Fail("is used twice");
    }
    return found;
}

ContentNode Named(const ContentNode& list, std::string_view name) {
    if (auto found = FindNamed(list, name))
        return *found;
    list.Fail(fmt::format("must have an entry named \"{}\"", name));
}

/// The tile layer as it is painted, with both halves of every two-cell tile.
class PaintedTiles {
public:
    PaintedTiles(ContentNode data, Vector2Int size) : _data(std::move(data)), _size(size) {
        const auto numbers = _data.Items();
        if (std::ssize(numbers) != size.x * size.y)
            _data.Fail(fmt::format("must have {} entries, one for each cell", size.x * size.y));
        for (int index = 0; const ContentNode& number : numbers) {
            // The list starts at the top left, while y counts from the bottom. In a map 4 wide and
            // 3 high, index 0 becomes (0, 2) and index 5 becomes (1, 1). _cells keeps the list's
            // order, which At relies on.
            _cells.push_back(Read(number, {index % size.x, size.y - 1 - index / size.x}));
            ++index;
        }
    }

    /// Fails unless the tiles reach the left and the bottom edge, where the tile physics has its origin.
    Vector2Int UsedSize() const {
        // Starts past the last cell, so a layer without tiles leaves min at the map size and fails
        // the check below. The end is exclusive: a lone tile at (0, 0) gives a size of 1 by 1.
        Vector2Int min = _size;
        Vector2Int end;
        for (const LevelMap::Cell& cell : _cells) {
            if (cell.Id == TileId::Empty_1x1)
                continue;
            min = {std::min(min.x, cell.Position.x), std::min(min.y, cell.Position.y)};
            end = {std::max(end.x, cell.Position.x + 1), std::max(end.y, cell.Position.y + 1)};
        }
        if (min != Vector2Int{})
            _data.Fail("must have a tile in its leftmost column and one in its bottom row");
        return end;
    }

    // Lets the tile physics judge the painted cells in a world of its own. The callback is set
    // before Initialize, so a tile destroyed there ends the load with an error.
    void CheckSupport() const {
        TilePhysics::WorldState world(_size.x, _size.y);
        for (const LevelMap::Cell& cell : _cells)
            world.SetTileId(cell.Position.x, cell.Position.y, cell.Id);
        TilePhysics::PhysicEngine engine(1, 1);
        engine.TileDestroyed = [this](int x, int y, TileId) { Fail({x, y}, "is not linked to a red tile"); };
        engine.Initialize(world);
    }

    /// Fails for a half whose other half is not where it would be placed.
    std::vector<LevelMap::Cell> MainCells(const TileSet& tiles) const {
        std::vector<LevelMap::Cell> mains;
        for (const LevelMap::Cell& cell : _cells) {
            if (cell.Id == TileId::Empty_1x1)
                continue;
            const TileKind& kind = tiles[cell.Id];
            // A tile places its extension as if mirroring reversed both axes. For a tall tile that is the wrong way
            // round, so there the top half takes the main part.
            const bool swapped = kind.Size.y > 1 && cell.Pose.Scale != Vector3::One;
            const bool isMain = kind.IsSecondHalf == swapped;
            if (isMain)
                mains.push_back(cell);
            if (!kind.OtherHalf)
                continue;

            // The offset leads from the main half to the other, so the second half follows it
            // backwards. With an offset of (1, 0), a main half at (3, 2) looks at (4, 2), and the
            // half there looks back at (3, 2). Asking from both sides finds a stray half of either
            // kind.
            const Vector3Int offset = TileObject::ExtensionOffset(kind.Size, cell.Pose);
            const Vector3Int position = isMain ? cell.Position + offset : cell.Position - offset;
            if (const LevelMap::Cell other = At(position); other.Id != kind.OtherHalf || other.Pose != cell.Pose) {
                Fail(cell.Position,
                     fmt::format("needs {}, flipped the same way, at {}", NameOf(*kind.OtherHalf), Describe(position)));
            }
        }
        return mains;
    }

    // A tile in the same cell counts as well, and the distance down does not matter.
    bool HasTileBelow(Vector3Int cell) const {
        return std::ranges::any_of(_cells, [&](const LevelMap::Cell& each) {
            return each.Id != TileId::Empty_1x1 && each.Position.x == cell.x && each.Position.y <= cell.y;
        });
    }

private:
    static LevelMap::Cell Read(const ContentNode& number, Vector3Int position) {
        // The flips must come off before the range check: 0x80000005 is tile 5 mirrored
        // horizontally.
        const std::uint32_t id = number.Bits() & ~Flips;
        if (id >= TilePhysics::TileIdCount)
            number.Fail(fmt::format("{} is no tile of {}", id, TileSet::FileName));
        const auto pose = PoseOf(number.Bits() & Flips);
        if (!pose)
            number.Fail("a tile may be mirrored or given a quarter turn, but not both");
        return {position, static_cast<TileId>(id), *pose};
    }

    /// Tiled counts rows from the top.
    int RowOf(Vector3Int position) const { return _size.y - 1 - position.y; }
    std::string Describe(Vector3Int position) const { return fmt::format("({}, {})", position.x, RowOf(position)); }

    // Undoes the constructor's numbering: (1, 1) in a map 4 wide and 3 high is entry 1 + 1 * 4 =
    // 5. A position off the map gives a default cell, so MainCells may look past the edge.
    LevelMap::Cell At(Vector3Int position) const {
        if (position.x < 0 || position.x >= _size.x || position.y < 0 || position.y >= _size.y)
            return {};
        return _cells.at(position.x + RowOf(position) * _size.x);
    }

    [[noreturn]] void Fail(Vector3Int position, std::string_view problem) const {
        _data.Fail(fmt::format("{} at {} {}", NameOf(At(position).Id), Describe(position), problem));
    }

    ContentNode _data;
    Vector2Int _size;
    std::vector<LevelMap::Cell> _cells;
};

/// A point comes out as a rectangle without a size.
Rect ReadArea(const ContentNode& object, int mapRows) {
    constexpr float UnitsPerPixel = LevelGrid.CellSize / TileSet::TilePixels;
    if (object.FloatOr("rotation", 0) != 0 || object.Find("polygon") || object.Find("ellipse") || object.Find("gid"))
        object.Fail("must be a point or an unrotated rectangle");
    const Vector2 size = Vector2{object.FloatOr("width", 0, 0), object.FloatOr("height", 0, 0)} * UnitsPerPixel;
    // Tiled's y is the distance from the map's top to the object's upper edge. In a map of 10
    // rows, an object 3 tiles down and 2 tiles high has its top at 7 cells and its lower edge at
    // 5.
    const float top = static_cast<float>(mapRows) * LevelGrid.CellSize - object["y"].Float() * UnitsPerPixel;
    return {object["x"].Float() * UnitsPerPixel, top - size.y, size.x, size.y};
}

/// The middle of each object's base, which must have ground to come down on.
std::vector<Vector2> ReadStandingPoints(const std::vector<ContentNode>& objects, int mapRows,
                                        const PaintedTiles& tiles) {
    std::vector<Vector2> points;
    for (const ContentNode& object : objects) {
        const Rect area = ReadArea(object, mapRows);
        points.push_back({area.Center().x, area.y});
        if (!tiles.HasTileBelow(LevelGrid.CellAt(points.back())))
            object.Fail("has no tile below it");
    }
    return points;
}

std::vector<LevelMap::Zone> ReadZones(const ContentNode& objects, int mapRows, const Rect& levelArea) {
    std::vector<LevelMap::Zone> zones;
    for (const ContentNode& object : objects.Items()) {
        const auto tag = object["type"].OneOf<std::string_view>(
            {{Game::DeathTag, Game::DeathTag}, {Game::StopBulletsTag, Game::StopBulletsTag}});
        const Rect area = ReadArea(object, mapRows);
        if (area.width == 0 || area.height == 0)
            object.Fail("must have a width and a height");
        zones.push_back({std::string(tag), area});
    }
    // One zone has to span the width by itself; two that meet in the middle do not pass.
    const auto catchesFalls = [&](const LevelMap::Zone& zone) {
        return zone.Tag == Game::DeathTag && zone.Area.y < levelArea.y && zone.Area.x <= levelArea.x &&
               zone.Area.Max().x >= levelArea.Max().x;
    };
    if (std::ranges::none_of(zones, catchesFalls))
        objects.Fail("must have a \"Dead\" zone below the whole width of the level");
    return zones;
}

void CheckFormat(const ContentNode& file) {
    file["orientation"].OneOf<bool>({{"orthogonal", true}});
    file["tilewidth"].Int(TileSet::TilePixels, TileSet::TilePixels);
    file["tileheight"].Int(TileSet::TilePixels, TileSet::TilePixels);
    // An infinite map stores its cells in chunks instead of the flat list that PaintedTiles reads.
    if (file.BoolOr("infinite", false))
        file["infinite"].Fail("must be false");
    const auto sets = file["tilesets"].Items(1);
    // With a single set that starts at 1, a cell's number without its flips is the TileId itself.
    if (sets.size() > 1 || sets[0]["source"].String() != TileSet::FileName || sets[0]["firstgid"].Int() != 1)
        file["tilesets"].Fail(fmt::format("must hold {} alone, with firstgid 1", TileSet::FileName));
}

} // namespace

LevelMap LevelMap::Load(const std::string& name, const TileSet& tiles) {
    const ContentNode file = ContentNode::Load(fmt::format("levels/{}.tmj", name));
    CheckFormat(file);
    const ContentNode layers = file["layers"];
    const int columns = file["width"].Int(1, LongestSide);
    const int rows = file["height"].Int(1, LongestSide);
    const PaintedTiles painted(Named(layers, "terrain")["data"], {columns, rows});

    // Size covers the used cells, while rows stays the full height of the map, since objects are
    // measured from its top edge. Empty rows above the tiles therefore shift nothing.
    LevelMap level{.Name = name, .Size = painted.UsedSize()};
    level.Cells = painted.MainCells(tiles);
    painted.CheckSupport();
    level.SpawnPoints = ReadStandingPoints(Named(layers, "spawns")["objects"].Items(FewestPlayers), rows, painted);
    // Area is worked out from Size, which must be set by now.
    level.Zones = ReadZones(Named(layers, "zones")["objects"], rows, level.Area());
    if (const auto props = FindNamed(layers, "props"))
        level.Props = ReadStandingPoints((*props)["objects"].Items(), rows, painted);
    level.Sky = Named(file["properties"], "sky")["value"].String();
    return level;
}

Rect LevelMap::Area() const {
    // Size taken as a cell is the one diagonally past the last, so its origin is the level's upper
    // right corner.
    return Rect::FromCorners(Vector2::Zero, LevelGrid.OriginOf({Size.x, Size.y}).XY());
}

} // namespace Halvik::Vexlings

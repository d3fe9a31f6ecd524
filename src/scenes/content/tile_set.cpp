/*
 * Reads the Tiled tile set into one TileKind per tile id, stored at the id less one. TileSet::Load
 * checks each entry's id and name against the TileId enum, while ReadSprite and ReadOutline turn
 * its picture path and collider into the game's own terms. Once all entries are in, PairHalves
 * links the halves of two-cell tiles by their names, which works only when every id is set.
 */
#include "scenes/content/tile_set.h"

#include "engine/content/content_node.h"
#include "engine/physics/polygon_2d.h"
#include "engine/render/sprite.h"
#include "terrain/tilemap/level_grid.h"

#include <fmt/core.h>

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

using TilePhysics::NameOf;
using TilePhysics::TileIdCount;

constexpr auto Side = static_cast<float>(TileSet::TilePixels);

std::string ReadSprite(const ContentNode& image) {
    constexpr std::string_view Folder = "../art/";
    constexpr std::string_view Extension = ".svg";
    const std::string path = image.String();
    if (!path.starts_with(Folder) || !path.ends_with(Extension))
        image.Fail("must name an SVG file in ../art/");
    // Keeps what is between the folder and the extension: "../art/tiles/rock.svg" becomes
    // "tiles/rock". The two parts cannot overlap, so the length does not go below zero.
    const Sprite sprite(path.substr(Folder.size(), path.size() - Folder.size() - Extension.size()));
    if (!sprite.Exists())
        image.Fail("names " + path + ", which is missing or broken");
    return sprite.Name();
}

/// In Tiled's pixels, from the shape's own position.
std::vector<Vector2> ReadCorners(const ContentNode& shape) {
    std::vector<Vector2> corners;
    if (const auto polygon = shape.Find("polygon")) {
        for (const ContentNode& point : polygon->Items(3))
            corners.push_back({point["x"].Float(), point["y"].Float()});
        return corners;
    }
    const float width = shape["width"].Float();
    const float height = shape["height"].Float();
    // Tiled's y grows downwards, so this goes from the top left down and around, which is
    // counterclockwise once ReadOutline has flipped y.
    return {{0, 0}, {0, height}, {width, height}, {width, 0}};
}

std::vector<Vector2> ReadOutline(const ContentNode& shapes) {
    const auto items = shapes.Items(1);
    const ContentNode& shape = items.front();
    if (items.size() > 1 || shape.BoolOr("ellipse", false) || shape.FloatOr("rotation", 0) != 0)
        shapes.Fail("must hold a single rectangle or polygon, unrotated");

    Polygon2D outline;
    for (const Vector2 corner : ReadCorners(shape)) {
        // A share of the cell from its top left corner, so 0 to 1 both ways, edges included.
        const Vector2 inCell = (corner + Vector2{shape["x"].Float(), shape["y"].Float()}) / Side;
        if (inCell.x != Clamp01(inCell.x) || inCell.y != Clamp01(inCell.y))
            shape.Fail("must stay inside its tile");
        // Moves the origin to the cell's centre and turns y upwards. A corner at pixel (64, 32) is
        // (0.5, 0.25) in the cell and ends up at (0, 0.25) times the cell size.
        outline.Points.push_back(Vector2{inCell.x - 0.5f, 0.5f - inCell.y} * LevelGrid.CellSize);
    }
    // Catches a rectangle without width or height, and a polygon whose points are all on one line.
    if (outline.Area() == 0)
        shape.Fail("must cover some area");
    return outline.Points;
}

/// The halves of a tile are told by the first word of their names.
void PairHalves(std::vector<TileKind>& kinds, std::string_view first, std::string_view second, Vector2Int size) {
    for (TileKind& kind : kinds) {
        if (!NameOf(kind.Id).starts_with(first))
            continue;
        // With "Left_" and "Right_", the partner of "Left_X" is "Right_X". Each name that begins
        // with the first word must have such a partner among the kinds.
        const std::string otherName = fmt::format("{}{}", second, NameOf(kind.Id).substr(first.size()));
        TileKind& other = *std::ranges::find(kinds, otherName, [](const TileKind& each) { return NameOf(each.Id); });
        kind.Size = other.Size = size;
        kind.OtherHalf = other.Id;
        other.OtherHalf = kind.Id;
        other.IsSecondHalf = true;
    }
}

} // namespace

TileSet TileSet::Load() {
    const ContentNode file = ContentNode::Load(fmt::format("levels/{}", FileName));
    // Equal bounds allow this one value only, which ReadOutline relies on when it divides by the
    // side.
    file["tilewidth"].Int(TilePixels, TilePixels);
    file["tileheight"].Int(TilePixels, TilePixels);

    TileSet set;
    // The empty id gets no slot, so the last index is TileIdCount - 2.
    set._kinds.resize(TileIdCount - 1);
    for (const ContentNode& tile : file["tiles"].Items(set._kinds.size())) {
        const int index = tile["id"].Int(0, TileIdCount - 2);
        const auto id = static_cast<TileId>(index + 1);
        TileKind& kind = set._kinds[static_cast<std::size_t>(index)];
        // An unfilled slot still has the id 0, which no entry can have, as ids here start from 1.
        if (kind.Id == id)
            tile["id"].Fail("is used twice");
        if (tile["type"].String() != NameOf(id))
            tile["type"].Fail(fmt::format("must be {} for this id", NameOf(id)));
        kind = {.Id = id, .Sprite = ReadSprite(tile["image"]), .Outline = ReadOutline(tile["objectgroup"]["objects"])};
    }
    // Sizes are in cells: two wide for left and right halves, two high for bottom and top ones.
    PairHalves(set._kinds, "Left_", "Right_", {2, 1});
    PairHalves(set._kinds, "Bottom_", "Top_", {1, 2});
    return set;
}

} // namespace Halvik::Vexlings

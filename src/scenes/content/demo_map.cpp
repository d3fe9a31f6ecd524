/*
 * Reads the demo level from its JSON file into a DemoMap and works out the area that its islands
 * take up. Load fills the single fields first and then adds the islands one outline at a time.
 */
#include "scenes/content/demo_map.h"

#include "engine/content/content_node.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

std::vector<Vector2> ReadPoints(const ContentNode& list, std::size_t atLeast) {
    std::vector<Vector2> points;
    for (const ContentNode& point : list.Items(atLeast))
        points.push_back(point.Point());
    return points;
}

/// Islands in the sky have no bedrock.
ColorPalette ReadPalette(const ContentNode& node) {
    // The sky tint serves twice, for the skybox material and for the sky colour.
    return {
        .SkyboxMaterial = std::make_shared<Material>(Material{"Skybox", node["sky"].Tint()}),
        .SkyColor = node["sky"].Tint(),
        .EquatorColor = node["equator"].Tint(),
        .GroundColor = node["ground"].Tint(),
        .FogColor = node["fog"].Tint(),
    };
}

} // namespace

DemoMap DemoMap::Load() {
    const ContentNode file = ContentNode::Load(File);
    DemoMap map{
        .Sky = file["sky"].String(),
        .Palette = ReadPalette(file["palette"]),
        .Fill = Sprite::Read(file["fill"]),
        .Edge = Sprite::Read(file["edge"]),
        .Kegs = ReadPoints(file["kegs"], 0),
        .Player = file["player"].Point(),
        .Enemy = file["enemy"].Point(),
    };
    // There must be at least one island, and each needs three points, since fewer enclose no area.
    for (const ContentNode& island : file["islands"].Items(1))
        map.Islands.push_back(ReadPoints(island, 3));
    return map;
}

Rect DemoMap::Area() const {
    // The largest x and the largest y may come from different points: (8, 3) and (5, 6) give the
    // corner (8, 6). The opposite corner stays at the origin, so a point with a negative
    // coordinate lies outside the area.
    Vector2 furthest;
    for (const Polygon2D::Path& island : Islands) {
        for (const Vector2 point : island)
            furthest = {std::max(furthest.x, point.x), std::max(furthest.y, point.y)};
    }
    return Rect::FromCorners({}, furthest);
}

} // namespace Halvik::Vexlings

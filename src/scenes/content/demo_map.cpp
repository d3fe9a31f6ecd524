#include "scenes/content/demo_map.h"

#include "contracts/draw_order.h"
#include "contracts/game.h"
#include "contracts/layers.h"
#include "engine/content/content_node.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/slicing/spline_shape.h"
#include "terrain/sliceable/terrain_shape_handler.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

constexpr Color Ink = Color::FromRgb(0x2b1d3f);

std::vector<Vector2> ReadPoints(const ContentNode& list, std::size_t atLeast) {
    std::vector<Vector2> points;
    for (const ContentNode& point : list.Items(atLeast))
        points.push_back(point.Point());
    return points;
}

/// Islands in the sky have no bedrock.
ColorPalette ReadPalette(const ContentNode& node) {
    return {
        .SkyboxMaterial = std::make_shared<Material>(Material{"Skybox", node["sky"].Tint()}),
        .SkyColor = node["sky"].Tint(),
        .EquatorColor = node["equator"].Tint(),
        .GroundColor = node["ground"].Tint(),
        .FogColor = node["fog"].Tint(),
    };
}

SplineShapeBaker& BuildIsland(SceneObject& island, SplineShape::Setup spline) {
    SceneObject& ground = island.CreateChild("Ground");
    ground.SetLayer(Layers::Terrain);
    ground.SetTag(Game::TerrainTag);
    ground.AddComponent<Rigidbody2D>(Rigidbody2D::Setup{.Type = BodyType::Kinematic});
    auto& picture = ground.AddComponent<SpriteRenderer>(Sprite(), DrawOrder::Tiles);
    auto& collider = ground.AddComponent<PolygonCollider2D>();
    auto& slicer = ground.AddComponent<Sliceable>(Sliceable::Setup{.StartManually = true, .RimColor = Ink});
    auto& converted = ground.AddComponent<ConvertedSprite>(picture, collider, slicer);

    SceneObject& shape = island.CreateChild("Shape");
    shape.AddComponent<PolygonCollider2D>();
    shape.AddComponent<SplineShape>(std::move(spline));
    return shape.AddComponent<SplineShapeBaker>(converted);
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
    for (const ContentNode& island : file["islands"].Items(1))
        map.Islands.push_back(ReadPoints(island, 3));
    return map;
}

Rect DemoMap::Area() const {
    Vector2 furthest;
    for (const Polygon2D::Path& island : Islands) {
        for (const Vector2 point : island)
            furthest = {std::max(furthest.x, point.x), std::max(furthest.y, point.y)};
    }
    return Rect::FromCorners({}, furthest);
}

TerrainShapeHandler& DemoMap::BuildGround(SceneObject& parent) const {
    const SceneObject& root = SceneObject::Assemble("Islands", &parent, [this](SceneObject& islands) {
        std::vector<Ref<SplineShapeBaker>> bakers;
        for (const Polygon2D::Path& points : Islands)
            bakers.emplace_back(BuildIsland(islands.CreateChild("Island"), {points, Fill, Edge, DrawOrder::Tiles}));
        islands.AddComponent<TerrainShapeHandler>(std::move(bakers));
    });
    return *root.GetComponent<TerrainShapeHandler>();
}

} // namespace Halvik::Vexlings

/*
 * Builds sliceable islands from the outlines in the map. An island has two children: a shape that
 * holds the spline and its baker, and a ground that holds the picture, collider and slicer the
 * baker is given to convert into. The bakers are collected in one TerrainShapeHandler.
 */
#include "scenes/templates/islands.h"

#include "contracts/draw_order.h"
#include "contracts/game.h"
#include "contracts/layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/slicing/spline_shape.h"
#include "scenes/palette.h"

namespace Halvik::Vexlings {
namespace {

SplineShapeBaker& BuildIsland(SceneObject& island, SplineShape::Setup spline) {
    SceneObject& ground = island.CreateChild("Ground");
    ground.SetLayer(Layers::Terrain);
    ground.SetTag(Game::TerrainTag);
    ground.AddComponent<Rigidbody2D>(Rigidbody2D::Setup{.Type = BodyType::Kinematic});
    // Starts with an empty sprite; ConvertedSprite gets this renderer together with the collider
    // and the slicer.
    auto& picture = ground.AddComponent<SpriteRenderer>(Sprite(), DrawOrder::Tiles);
    auto& collider = ground.AddComponent<PolygonCollider2D>();
    auto& slicer = ground.AddComponent<Sliceable>(Sliceable::Setup{.StartManually = true, .RimColor = Palette::Ink});
    auto& converted = ground.AddComponent<ConvertedSprite>(picture, collider, slicer);

    SceneObject& shape = island.CreateChild("Shape");
    // The shape's own collider, apart from the one on the ground.
    shape.AddComponent<PolygonCollider2D>();
    shape.AddComponent<SplineShape>(std::move(spline));
    return shape.AddComponent<SplineShapeBaker>(converted);
}

} // namespace

TerrainShapeHandler& BuildIslands(SceneObject& parent, const DemoMap& map) {
    // The map is captured by reference, which is enough because the lambda runs before Assemble
    // returns; the lookup below relies on that too.
    const SceneObject& root = SceneObject::Assemble("Islands", &parent, [&map](SceneObject& islands) {
        std::vector<Ref<SplineShapeBaker>> bakers;
        for (const Polygon2D::Path& points : map.Islands) {
            bakers.emplace_back(
                BuildIsland(islands.CreateChild("Island"), {points, map.Fill, map.Edge, DrawOrder::Tiles}));
        }
        islands.AddComponent<TerrainShapeHandler>(std::move(bakers));
    });
    return *root.GetComponent<TerrainShapeHandler>();
}

} // namespace Halvik::Vexlings

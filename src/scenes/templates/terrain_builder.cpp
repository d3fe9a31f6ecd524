/*
 * Turns a level map into terrain: a tilemap, trigger zones and explosive kegs under one object.
 * BuildTiles first makes a catalogue of tile objects, then places the map's cells from it, and
 * finally hands catalogue and records to the TilemapControl that BuildTerrain returns. Zones and
 * kegs can also be built alone, for levels without a tilemap.
 */
#include "scenes/templates/terrain_builder.h"

#include "contracts/draw_order.h"
#include "contracts/game.h"
#include "contracts/layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "terrain/explosions/destroy_stuff_collider.h"
#include "terrain/explosions/exploding_object.h"
#include "terrain/tilemap/level_grid.h"
#include "terrain/tilemap/level_tiles_data.h"
#include "terrain/tilemap/tilemap_physics.h"

namespace Halvik::Vexlings {
namespace {

Template<SceneObject> CellTemplate(const TileKind& kind) {
    // The sprite and the outline are made once, with the template, and copied into its lambda, so
    // the objects built later do not need the TileKind.
    return {std::string(TilePhysics::NameOf(kind.Id)),
            [sprite = Sprite(kind.Sprite), outline = Polygon2D{kind.Outline}](SceneObject& object) -> SceneObject& {
                object.SetLayer(Layers::Terrain);
                object.SetTag(Game::TerrainTag);
                object.AddComponent<SpriteRenderer>(sprite, DrawOrder::Tiles);
                object.AddComponent<PolygonCollider2D>(outline);
                return object;
            }};
}

std::shared_ptr<TileObject> MakeTile(const TileKind& kind, const TileSet& tiles,
                                     const std::shared_ptr<LevelTilesData>& records) {
    TileObject::Setup setup{.TileEnum = kind.Id, .Object = CellTemplate(kind), .Size = kind.Size, .TilesData = records};
    // A tile that spans two cells also carries the id and the object of its other half. For other
    // tiles the extension fields keep their defaults.
    if (kind.OtherHalf) {
        setup.ExtensionTileEnum = *kind.OtherHalf;
        setup.ExtensionObject = CellTemplate(tiles[*kind.OtherHalf]);
    }
    return std::make_shared<TileObject>(std::move(setup));
}

TilemapControl& BuildTiles(SceneObject& object, const LevelMap& level, const TileSet& tiles,
                           const Template<ParticleSystem>& rubble) {
    // One set of records, shared by the tiles and the control, so that they all work on the same
    // data.
    const auto records = std::make_shared<LevelTilesData>();
    AllTiles catalogue;
    for (const TileKind& kind : tiles.Kinds()) {
        // Second halves get no entry of their own; they are reached through the first half's
        // extension.
        if (!kind.IsSecondHalf)
            catalogue.TileArray.push_back(MakeTile(kind, tiles, records));
    }

    auto& tilemap = object.AddComponent<Tilemap>(LevelGrid);
    for (const LevelMap::Cell& cell : level.Cells) {
        const auto tile = catalogue.Find(cell.Id);
        // A map may name an id that the catalogue does not find, as second halves were left out of
        // it. Such a cell gets a tile object of its own, with the same records; the others share
        // the catalogue's.
        tilemap.SetTile(cell.Position, tile ? tile : MakeTile(tiles[cell.Id], tiles, records), cell.Pose);
    }
    // The catalogue is moved away here, so this must follow the loop that searches it.
    auto& control = object.AddComponent<TilemapControl>(TilemapControl::Setup{
        .Tilemap = tilemap,
        .AllTiles = std::move(catalogue),
        .TilesData = records,
        .CharacterMask = {Layers::Character},
        .Rubble = rubble,
    });
    object.AddComponent<TilemapPhysics>(control);
    return control;
}

} // namespace

void BuildZone(SceneObject& parent, const LevelMap::Zone& zone) {
    // The object stands at the middle of the area because the box is given by size alone and lies
    // around its object.
    SceneObject& object = parent.CreateChild(zone.Tag + " zone", zone.Area.Center());
    object.SetLayer(Layers::Zone);
    object.SetTag(zone.Tag);
    object.AddComponent<BoxCollider2D>(zone.Area.Size(), Collider2D::Setup{.IsTrigger = true});
    // Other zones are bare triggers, known by their tag; the death zone also gets the component
    // that destroys things.
    if (zone.Tag == Game::DeathTag)
        object.AddComponent<DestroyStuffCollider>();
}

void BuildKeg(SceneObject& parent, Vector2 base, const Keg& keg, const Template<ParticleSystem>& blast) {
    // The base is where the keg stands, but its box is centred on the object, so it is raised by
    // half its height: a keg 1.2 high on y = 3 has its centre at 3.6.
    SceneObject& object = parent.CreateChild("Keg", base + Vector2::Up * (keg.Size.y / 2));
    object.SetLayer(Layers::Prop);
    // As loose terrain it hurts those it falls on, and ends in the zone below the level.
    object.SetTag(Game::TerrainTag);
    object.AddComponent<SpriteRenderer>(Sprite("props/barrel"), DrawOrder::Props);
    object.AddComponent<Rigidbody2D>(Rigidbody2D::Setup{.Mass = keg.Mass});
    object.AddComponent<BoxCollider2D>(keg.Size);
    object.AddComponent<ExplodingObject>(
        ExplodingObject::Setup{.Explosion = blast, .Range = keg.BlastRange, .Damage = keg.BlastDamage});
}

Ref<TilemapControl> BuildTerrain(SceneObject& parent, const LevelMap& level, const TileSet& tiles, const Keg& keg,
                                 const TerrainEffects& effects) {
    // Empty until the lambda below fills it in. The lambda captures by reference, so it writes to
    // this variable, and the return depends on Assemble having run it.
    Ref<TilemapControl> control;
    SceneObject::Assemble("Terrain", &parent, [&](SceneObject& terrain) {
        control = BuildTiles(terrain.CreateChild("Tilemap"), level, tiles, effects.Rubble);
        for (const LevelMap::Zone& zone : level.Zones)
            BuildZone(terrain, zone);
        for (const Vector2 base : level.Props)
            BuildKeg(terrain, base, keg, effects.KegBlast);
    });
    return control;
}

} // namespace Halvik::Vexlings

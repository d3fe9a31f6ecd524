#pragma once

#include "engine/physics/polygon_2d.h"
#include "engine/render/sprite.h"
#include "match/data/color_palette.h"

namespace Halvik::Vexlings {

/// The layout of the demo level, whose ground is smooth and sliceable instead of tiled. All points are in the world.
struct DemoMap {
    static constexpr std::string_view File = "demo_level.json";

    /// Throws a ContentError for a bad file.
    static DemoMap Load();

    /// From the origin to the furthest points of the islands.
    Rect Area() const;

    std::string Sky{};
    ColorPalette Palette{};
    Sprite Fill{};
    Sprite Edge{};
    /// The points that each outline runs through.
    std::vector<Polygon2D::Path> Islands{};
    /// Where the kegs and the characters stand.
    std::vector<Vector2> Kegs{};
    Vector2 Player{};
    Vector2 Enemy{};
};

} // namespace Halvik::Vexlings

#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/render/sprite.h"

#include <map>
#include <optional>

namespace Halvik::Vexlings {

/// Copies of one picture at one distance from the eye. Positions count from the middle of the level's lower edge and
/// are where things seem to be from the home view, which looks 16 units above that point and is 36 units high.
struct SkyLayer {
    struct Place {
        Vector2 Center{};
        float Width = 1;
    };

    /// Copies side by side, without end.
    struct Strip {
        float CenterY = 0;
        /// Of one copy.
        float Width = 1;
        /// If any, stretched from under the strip to the bottom of the view.
        Sprite Below{};
    };

    Sprite Picture{};
    Color Tint{};
    /// How much it answers the camera's moves and zooms: 0 is fixed on the screen, 1 is fixed in the world.
    float Parallax = 0;
    bool Drifts = false;
    /// Hides the wizards and shots that fall behind it.
    bool InFront = false;
    std::vector<Place> Places{};
    std::optional<Strip> Row{};
};

/// All that is seen around a level.
struct Sky {
    /// From 0 at the bottom of the screen to 1 at its top.
    Curve<Color> Gradient{};
    /// The farthest first.
    std::vector<SkyLayer> Layers{};
};

using Skies = std::map<std::string, Sky, std::less<>>;

/// Reads skies.json; throws a ContentError for a bad file.
Skies LoadSkies();

} // namespace Halvik::Vexlings

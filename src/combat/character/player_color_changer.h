#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace Halvik::Vexlings {

/// Dresses a character, and the badges above it, in its player's colour.
class PlayerColorChanger : public Component {
public:
    PlayerColorChanger(std::vector<Ref<SpriteRenderer>> renderers, std::vector<Ref<Image>> badges)
        : _renderers(std::move(renderers)), _badges(std::move(badges)) {}

    void ChangeColor(Color wantedColor);

private:
    std::vector<Ref<SpriteRenderer>> _renderers;
    /// The turn arrow and the rim of the health plate.
    std::vector<Ref<Image>> _badges;
};

} // namespace Halvik::Vexlings

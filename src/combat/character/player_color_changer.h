#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace Halvik::Vexlings {

/// Dresses a character, and its turn arrow, in its player's colour.
class PlayerColorChanger : public Component {
public:
    PlayerColorChanger(std::vector<Ref<SpriteRenderer>> renderers, Ref<Image> arrow)
        : _renderers(std::move(renderers)), _arrow(std::move(arrow)) {}

    void ChangeColor(Color wantedColor);

private:
    std::vector<Ref<SpriteRenderer>> _renderers;
    Ref<Image> _arrow;
};

} // namespace Halvik::Vexlings

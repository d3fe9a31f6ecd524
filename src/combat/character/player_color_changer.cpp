/*
 * Applies one colour to badges as given, and to chosen renderers in a darker shade.
 */
#include "combat/character/player_color_changer.h"

#include <algorithm>
#include <array>

namespace Halvik::Vexlings {
namespace {

constexpr std::array TintedMaterials{"Robe", "DarkSuit", "Hair"};
constexpr float Brightness = 0.88f;

} // namespace

void PlayerColorChanger::ChangeColor(Color wantedColor) {
    for (const auto& badge : _badges)
        badge->SetColor(wantedColor);
    for (const auto& renderer : _renderers) {
        const std::string& material = renderer->MaterialName();
        // Matches part of the name, case included, so a material with a prefix or suffix around
        // "Robe" is tinted too, and others keep their colour.
        if (std::ranges::any_of(TintedMaterials,
                                [&](const char* part) { return material.find(part) != material.npos; }))
            renderer->SetColor((wantedColor * Brightness).WithAlpha(1));
    }
}

} // namespace Halvik::Vexlings

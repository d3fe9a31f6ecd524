#pragma once

#include "engine/ui/image.h"
#include "ui/hud/hp_bar.h"

// What floats above a character in the world.
namespace Halvik::Vexlings {

/// A child of the character, just above the hat.
struct HealthPlate {
    Ref<HPBar> Bar;
    /// White, to be tinted with the player's colour.
    Ref<Image> Rim;
};

HealthPlate BuildHealthPlate(SceneObject& character);

/// Marks whose turn it is.
struct TurnArrow {
    /// Starts hidden.
    Ref<SceneObject> Root;
    /// White, to be tinted with the player's colour.
    Ref<Image> Arrow;
};

TurnArrow BuildTurnArrow(SceneObject& character);

} // namespace Halvik::Vexlings

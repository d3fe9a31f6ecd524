/*
 * Builds the health plate and the turn arrow as children of a character, each on a small canvas of
 * its own in the world, so they move along with it. Sizes and places inside a canvas are in pixels
 * of the art, while its height above the feet is in world units.
 */
#include "scenes/overlay/character_overlay.h"

#include "contracts/draw_order.h"
#include "engine/ui/canvas.h"
#include "scenes/overlay/flourishes.h"
#include "scenes/overlay/overlay_kit.h"
#include "ui/hud/ui_bounce.h"

namespace Halvik::Vexlings {
namespace {

// In world units above the feet.
constexpr float PlateHeight = 4.1f;
// Leaves 1.7 units above the middle of the health plate.
constexpr float ArrowHeight = 5.8f;

/// A canvas in the world on which a unit is one pixel of the art.
SceneObject& AddWorldCanvas(SceneObject& character, std::string name, float height) {
    SceneObject& canvas = character.CreateChild(std::move(name), {0, height});
    canvas.SetLocalScale(Vector3::One / Sprite::PixelsPerUnit);
    canvas.AddComponent<Canvas>(DrawOrder::Plates, DrawSpace::World);
    return canvas;
}

} // namespace

HealthPlate BuildHealthPlate(SceneObject& character) {
    constexpr Vector2 BarPlace{0, -27};
    SceneObject& plate = AddWorldCanvas(character, "HealthPlate", PlateHeight);
    Image& rim = AddPicture(plate, "health_plate", {});
    // Both fills have the same picture and place. The trail is made first, so that the health can
    // cover it.
    Image& trail = AddPicture(plate, "health_fill", BarPlace, 1, Palette::Coral);
    Image& health = AddPicture(plate, "health_fill", BarPlace, 1, Palette::Leaf);
    Label& number = AddLabel(plate, "Health", Centered({0, 24}, {170, 90}), Outlined("", 62, Color::White));
    return {plate.AddComponent<HPBar>(health, trail, number), rim};
}

TurnArrow BuildTurnArrow(SceneObject& character) {
    constexpr float BounceHeight = 22;
    SceneObject& root = AddWorldCanvas(character, "TurnArrow", ArrowHeight);
    Image& arrow = AddPicture(root, "turn_arrow", {});
    // The bounce is on the picture and not on the root, which keeps its height above the
    // character.
    arrow.Object().AddComponent<UIBounce>(BounceHeight, 0.5s);
    root.SetActive(false);
    return {root, arrow};
}

} // namespace Halvik::Vexlings

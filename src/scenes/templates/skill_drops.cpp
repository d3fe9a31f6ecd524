/*
 * Builds gift drops and the spawner that releases them. The spawner holds the drop's template, an
 * area in the sky, the layers it looks at and an idle camera. It is bound as a scene service as
 * well as returned.
 */
#include "scenes/templates/skill_drops.h"

#include "contracts/draw_order.h"
#include "contracts/layers.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "match/flow/camera_priority.h"

namespace Halvik::Vexlings {
namespace {

constexpr Vector2 BoxSize{0.9f, 0.9f};
/// From the middle of the gift box to the middle of its picture.
constexpr Vector2 PictureOffset{0, 0.85f};
// The box reaches 0.45 from its middle to a side, so a character can touch this circle 0.75 before
// the box itself.
constexpr float PickUpReach = 1.2f;
/// Lets it sink at about 7 units a second.
constexpr float ParachuteDrag = 1.4f;

} // namespace

Template<SkillDrop> SkillDropTemplate(const Effects& effects) {
    return {"SkillDrop", [burst = effects.Get("pickup")](SceneObject& drop) -> SkillDrop& {
                drop.SetLayer(Layers::Pickup);
                // Drag grows with speed until it cancels gravity: 9.81 / 1.4 is about 7. Fixed
                // rotation keeps the gift upright as it lands.
                drop.AddComponent<Rigidbody2D>(Rigidbody2D::Setup{.Drag = ParachuteDrag, .FixedRotation = true});
                // The solid box lets it land; the wider circle is a trigger and stops nothing.
                drop.AddComponent<BoxCollider2D>(BoxSize);
                drop.AddComponent<CircleCollider2D>(PickUpReach, Collider2D::Setup{.IsTrigger = true});
                SceneObject& model = drop.CreateChild("Model", PictureOffset);
                model.AddComponent<SpriteRenderer>(Sprite("props/skill_drop"), DrawOrder::Props);
                return drop.AddComponent<SkillDrop>(burst, model);
            }};
}

DropSpawner& BuildDropSpawner(Scene& scene, const Effects& effects, const Rect& area) {
    SceneObject& object = scene.CreateObject("DropSpawner");
    // The area is split in two: its centre places the DropArea child and its size becomes the
    // bounds. An area from x = 0 to 40 gives a child at 20 and a width of 40.
    auto& spawner = object.AddComponent<DropSpawner>(DropSpawner::Setup{
        .DropTemplate = SkillDropTemplate(effects),
        .DropPosition = object.CreateChild("DropArea", area.Center()),
        .SpawnBounds = area.Size(),
        .PlayerLayer = LayerMask{Layers::Character},
        .ObstacleLayer = LayerMask{Layers::Terrain, Layers::Prop},
        .DropCamera = object.CreateChild("DropCamera")
                          .AddComponent<VirtualCamera>(
                              VirtualCamera::Setup{.Priority = CameraPriority::Idle, .MinHalfHeight = 13}),
    });
    scene.Services().Bind<DropSpawner>(spawner);
    return spawner;
}

} // namespace Halvik::Vexlings

/*
 * Sets up the scene in which a match is played. BuildGameplayScene makes the main camera and two
 * virtual cameras, then the drop spawner and the overlay, and last the room and the installer,
 * which are handed references to what was made before them. SetUpLayers is separate and gives the
 * physics its layer pairs. The margin and template functions shape the views so that the overlay
 * does not cover what they frame.
 */
#include "scenes/gameplay_scene.h"

#include "contracts/layers.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/mesh_renderer.h"
#include "engine/render/camera_brain.h"
#include "match/flow/camera_priority.h"
#include "match/levels/gameplay_scene_installer.h"
#include "match/levels/room_handler.h"
#include "scenes/content/game_content.h"
#include "scenes/overlay/match_overlay.h"
#include "scenes/templates/skill_drops.h"

namespace Halvik::Vexlings {
namespace {

constexpr Seconds BlendTime = 1.1s;
/// Up in the sky over the middle of a level, from where the view sinks onto it.
constexpr Vector2 OpeningView{34, 35};

VirtualCamera& AddVirtualCamera(Scene& scene, std::string name, const VirtualCamera::Setup& setup) {
    return scene.CreateObject(std::move(name)).AddComponent<VirtualCamera>(setup);
}

} // namespace

void SetUpLayers() {
    using namespace Layers;
    // Characters pass through each other; their models step aside instead.
    Physics2D::SetLayersMet(Character, {DefaultLayer, Terrain, Layers::Bullet, Prop, Zone, Pickup});
    // Bullet itself and Pickup are not listed: shots are not set to meet each other or to hit
    // pickups.
    Physics2D::SetLayersMet(Layers::Bullet, {DefaultLayer, Terrain, Character, Prop, Zone});
    // Character is not listed, so that a rope is not set to catch on one.
    Physics2D::SetLayersMet(Rope, {DefaultLayer, Terrain, Prop, Zone});
    // Sensors are set to meet only other sensors and nothing solid.
    Physics2D::SetLayersMet(OverlapSensor, {OverlapSensor});
}

void BuildGameplayScene(Scene& scene, const GameContent& content) {
    SceneObject& camera = scene.CreateObject("MainCamera");
    // Draws all layers but Baking.
    camera.AddComponent<Camera>(Camera::Setup{.CullingMask = ~LayerMask{Layers::Baking}});
    camera.AddComponent<CameraBrain>(BlendTime);

    auto& groupCamera = AddVirtualCamera(scene, "GroupCamera",
                                         {.Priority = CameraPriority::Group,
                                          .MinHalfHeight = 14,
                                          .MaxHalfHeight = 28,
                                          .Margins = GroupMargins(OverlayMargins)});
    auto& transitionCamera = AddVirtualCamera(scene, "TransitionCamera", {.MinHalfHeight = 24});
    // Placed before the match starts, so that the first view is already up in the sky.
    transitionCamera.Object().SetPosition(OpeningView);

    BuildDropSpawner(scene, content.Effects, content.SkillDropArea);
    // Must come before the room and the installer, which both take parts of it.
    const MatchOverlay overlay = BuildMatchOverlay(scene);
    auto& room = scene.CreateObject("Room").AddComponent<RoomHandler>(RoomHandler::Setup{
        .GameplayUI = overlay.Controller,
        .GroupCamera = groupCamera,
        .TransitionCamera = transitionCamera,
        .BedrockRenderer = scene.CreateObject("Bedrock").AddComponent<MeshRenderer>(),
        .RenderCamera = scene.CreateObject("RenderCamera").AddComponent<Camera>(Camera::Setup{.IsMain = false}),
    });
    // The room goes in too, so this can only follow its creation.
    scene.AddInstaller<GameplaySceneInstaller>(GameplaySceneInstaller::Setup{
        .RoomHandler = room,
        .Fingers = overlay.Joystick,
        .SkillBar = overlay.SkillBar,
        .PosIndicator = overlay.Indicators,
        .GameplayUIController = overlay.Controller,
    });
}

ScreenMargins GroupMargins(const ScreenMargins& overlay) {
    constexpr float RoomAtFeet = 40;
    constexpr float RoomForTurnArrow = 140;
    // The fields go left, right, bottom, top. For OverlayMargins this gives 60, 60, 260 + 40 = 300
    // and 145 + 140 = 285.
    return {overlay.Left, overlay.Right, overlay.Bottom + RoomAtFeet, overlay.Top + RoomForTurnArrow};
}

Template<VirtualCamera> CharacterCameraTemplate(const ScreenMargins& margins) {
    // Captures the margins by value, because the template is used after this call, when the
    // reference may no longer hold.
    return {"CharacterCamera", [margins](SceneObject& object) -> VirtualCamera& {
                // Starts with the Idle priority, so a character's camera has to be raised before
                // it can take over the view.
                return object.AddComponent<VirtualCamera>(VirtualCamera::Setup{
                    .Priority = CameraPriority::Idle,
                    .MinHalfHeight = 12,
                    .MaxHalfHeight = 20,
                    .Damping = 0.9s,
                    .Margins = margins,
                });
            }};
}

} // namespace Halvik::Vexlings

#include "scenes/templates/level_builder.h"

#include "combat/character/model_overlap_preventer.h"
#include "contracts/layers.h"
#include "engine/paths/grid_graph.h"
#include "match/flow/rigidbody_state_watcher.h"
#include "match/levels/level_template.h"
#include "match/levels/player_spawner.h"
#include "match/levels/room_handler.h"
#include "scenes/gameplay_scene.h"
#include "scenes/overlay/tutorial_overlay.h"
#include "scenes/scenery/backdrop.h"

namespace Halvik::Vexlings {
namespace {

/// A computer character opens fire nine of these from its target. It also skips the first three of every path: were
/// they as large as tiles it would miss the step right in front of it, and walk into that for the rest of its turn.
constexpr float PathCellSize = 1;
/// Paths may lead around the sides of a level and over its top.
constexpr float PathMargin = 4;

void AddPathGraph(SceneObject& root, Rect area) {
    root.AddComponent<GridGraph>(GridGraph::Setup{
        .Bounds = Rect::FromCorners(area.Min() - Vector2{PathMargin, 0}, area.Max() + Vector2::One * PathMargin),
        .CellSize = PathCellSize,
        .Obstacles = Layers::Ground,
    });
}

void BuildLevel(SceneObject& root, const LevelPlan& plan) {
    BuildBackdrop(root, plan.Sky, plan.Map.Area());
    SceneObject& spawns = root.CreateChild("Spawns");
    for (const Vector2 point : plan.Map.SpawnPoints)
        spawns.CreateChild("Spawn", point).AddComponent<PlayerSpawner>();
    SceneObject& objects = root.CreateChild("Objects");

    ScreenMargins margins = OverlayMargins;
    if (plan.Tutorial)
        margins.Top = HintMargin;
    root.GetScene().Services().Get<RoomHandler>()->GroupCamera()->SetMargins(GroupMargins(margins));

    AddPathGraph(root, plan.Map.Area());
    root.AddComponent<ModelOverlapPreventer>();
    root.AddComponent<RigidbodyStateWatcher>();
    root.AddComponent<LevelTemplate>(LevelTemplate::Setup{
        .Objects = objects,
        .Targets = root.CreateChild("Targets").AddComponent<TargetGroup>(),
        .Tilemap = BuildTerrain(objects, plan.Map, *plan.Tiles, plan.Keg, plan.Effects),
        .PlayerTemplate = plan.Player,
        .BotTemplate = plan.Bot,
        .CharacterVirtualCam = CharacterCameraTemplate(margins),
        .Tutorial = plan.Tutorial,
        .CustomCharacterCount = plan.Tutorial,
        .AmountOfPlayers = TutorialPlayers,
    });
    if (plan.Extras)
        plan.Extras(objects);
}

} // namespace

Template<SceneObject> LevelRootTemplate(LevelPlan plan) {
    const std::string name = plan.Map.Name;
    return {name, [plan = std::move(plan)](SceneObject& root) -> SceneObject& {
                BuildLevel(root, plan);
                return root;
            }};
}

} // namespace Halvik::Vexlings

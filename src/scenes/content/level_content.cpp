#include "scenes/content/level_content.h"

#include "combat/character/model_overlap_preventer.h"
#include "contracts/layers.h"
#include "engine/content/content_node.h"
#include "engine/paths/grid_graph.h"
#include "match/flow/rigidbody_state_watcher.h"
#include "match/levels/level_template.h"
#include "match/levels/player_spawner.h"
#include "match/levels/room_handler.h"
#include "scenes/content/game_content.h"
#include "scenes/gameplay_scene.h"
#include "scenes/overlay/tutorial_overlay.h"

#include <fmt/core.h>

namespace Halvik::Vexlings {
namespace {

constexpr int TutorialPlayers = -2;
constexpr int MostPlayers = 4;

/// A computer character opens fire nine of these from its target. It also skips the first three of every path: were
/// they as large as tiles it would miss the step right in front of it, and walk into that for the rest of its turn.
constexpr float PathCellSize = 1;
/// Paths may lead around the sides of a level and over its top.
constexpr float PathMargin = 4;

std::string FileOf(const std::string& mapName) {
    return "levels/" + mapName + ".tmj";
}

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
        .Tilemap = BuildTerrain(objects, plan.Map, *plan.Tiles, plan.Effects),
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

LevelPlan ReadPlan(const ContentNode& mapName, const GameContent& content) {
    if (!ContentNode::Exists(FileOf(mapName.String())))
        mapName.Fail("names the map " + FileOf(mapName.String()) + ", which is missing");
    return LevelPlan::Load(mapName.String(), content);
}

LevelPlan ReadTutorialPlan(const ContentNode& level, const ContentNode& lessonsByMap, const GameContent& content) {
    LevelPlan plan = ReadPlan(level["map"], content);
    plan.Tutorial = true;

    const SpellBook::Spells hand = content.Book.ReadHand(level["hand"]);
    plan.Player = PlayerTemplate(content.Wizards, content.Characters.Wizard, hand);
    auto opponent = std::make_shared<CharacterData>(*content.Characters.Computer);
    opponent->Hp = level["opponent"]["hp"].Float(1);
    plan.Bot = BotTemplate(content.Wizards, std::move(opponent), content.Book.ReadComputerHand(level["opponent"]));

    plan.Extras = [lessons = ReadLessons(lessonsByMap[plan.Map.Name], hand)](SceneObject& objects) {
        BuildLessons(objects, lessons);
    };
    return plan;
}

} // namespace

LevelPlan LevelPlan::Load(const std::string& mapName, const GameContent& content) {
    LevelMap map = LevelMap::Load(mapName, *content.Tiles);
    const auto sky = content.Skies.find(map.Sky);
    if (sky == content.Skies.end())
        throw ContentError(FileOf(mapName), "properties.sky", "is not in skies.json");
    return {
        .Map = std::move(map),
        .Tiles = content.Tiles,
        .Sky = sky->second,
        .Effects = {.Rubble = content.Effects.Get("rubble"), .KegBlast = content.Effects.Get("barrel_blast")},
        .Player = PlayerTemplate(content.Wizards, content.Characters.Wizard),
        .Bot = BotTemplate(content.Wizards, content.Characters.Computer, content.ComputerHand),
    };
}

LevelData MakeLevel(LevelPlan plan) {
    const std::size_t needed = LevelTemplate::CharacterCount(plan.Tutorial ? TutorialPlayers : MostPlayers);
    const std::string name = plan.Map.Name;
    if (plan.Map.SpawnPoints.size() < needed)
        throw ContentError(FileOf(name), "layers.spawns", fmt::format("needs at least {} spawn points", needed));
    return {.LevelTemplate = {name, [plan = std::move(plan)](SceneObject& root) -> SceneObject& {
                                  BuildLevel(root, plan);
                                  return root;
                              }}};
}

std::shared_ptr<const WorldData> LoadMultiplayerLevels(const GameContent& content) {
    WorldData world{.WorldName = "multiplayer"};
    for (const ContentNode& mapName : ContentNode::Load("levels.json")[world.WorldName].Items(1))
        world.LevelsInWorld.push_back(MakeLevel(ReadPlan(mapName, content)));
    return std::make_shared<WorldData>(std::move(world));
}

std::shared_ptr<const WorldData> LoadTutorialLevels(const GameContent& content) {
    WorldData world{.WorldName = "tutorial"};
    const ContentNode lessons = ContentNode::Load("lessons.json");
    for (const ContentNode& level : ContentNode::Load("levels.json")[world.WorldName].Items(1))
        world.LevelsInWorld.push_back(MakeLevel(ReadTutorialPlan(level, lessons, content)));
    return std::make_shared<WorldData>(std::move(world));
}

} // namespace Halvik::Vexlings

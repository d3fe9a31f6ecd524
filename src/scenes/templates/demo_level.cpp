/*
 * Prepares a small level of floating islands. Loading reads the map, checks its sky and gathers
 * templates and numbers; nothing is built until the returned template is instantiated. Then the
 * backdrop, the death zone, the kegs and the two characters are made, and the islands last, while
 * the parts are handed to DemoLevelTemplate.
 */
#include "scenes/templates/demo_level.h"

#include "combat/character/player_color_changer.h"
#include "contracts/game.h"
#include "contracts/players.h"
#include "engine/content/content_node.h"
#include "match/levels/demo_level_template.h"
#include "scenes/content/game_content.h"
#include "scenes/scenery/backdrop.h"
#include "scenes/templates/islands.h"
#include "scenes/templates/terrain_builder.h"

namespace Halvik::Vexlings {
namespace {

/// Deep enough below the clouds that a falling island is out of sight before it goes.
constexpr Rect DeadZone{-200, -60, 500, 40};

/// Around each character, so that the view takes in the island it stands on.
constexpr float FramedRadius = 7;

// The kind must be a template that adds a PlayerColorChanger, as the wizard templates do, because
// the result of the lookup is used unchecked. The returned target still has to be added to a
// group.
TargetGroup::Target Place(const Template<SceneObject>& kind, SceneObject& parent, Vector2 feet, Color color) {
    SceneObject& character = kind.Instantiate({.Parent = &parent, .Position = feet});
    character.GetComponent<PlayerColorChanger>()->ChangeColor(color);
    return {.Object = character, .Radius = FramedRadius};
}

} // namespace

LevelData LoadDemoLevel(const GameContent& content) {
    const DemoMap map = DemoMap::Load();
    // Checked before the lookup below, so that a wrong name fails at loading with the file and the
    // key in the message.
    if (!content.Skies.contains(map.Sky))
        throw ContentError(DemoMap::File, "sky", "is not in skies.json");
    const Sky sky = content.Skies.at(map.Sky);
    const auto player = PlayerTemplate(content.Wizards, content.Characters.Wizard);
    const auto enemy = BotTemplate(content.Wizards, content.Characters.Computer, content.Characters.WaypointReach,
                                   content.ComputerHand);
    const Keg keg = content.Keg;
    const auto kegBlast = content.Effects.Get("barrel_blast");

    // Captures copies of the map, sky, templates and keg, so building does not need the content
    // any more.
    const auto build = [=](SceneObject& root) -> SceneObject& {
        BuildBackdrop(root, sky, map.Area());
        SceneObject& objects = root.CreateChild("Objects");
        BuildZone(objects, {std::string(Game::DeathTag), DeadZone});
        for (const Vector2 base : map.Kegs)
            BuildKeg(objects, base, keg, kegBlast);
        auto& targets = root.CreateChild("Targets").AddComponent<TargetGroup>();
        targets.AddTarget(Place(player, objects, map.Player, PlayerIdentities[0].Tint));
        targets.AddTarget(Place(enemy, objects, map.Enemy, PlayerIdentities[1].Tint));

        // The members are initialised in the order written, so the islands are built after the
        // objects and targets they join.
        root.AddComponent<DemoLevelTemplate>(DemoLevelTemplate::Setup{
            .Objects = objects,
            .Targets = targets,
            .TerrainShapeHandler = BuildIslands(root, map),
            .Colors = map.Palette,
            .OverrideCameraGroup = true,
        });
        return root;
    };
    return {.LevelTemplate = {"demo", build}};
}

} // namespace Halvik::Vexlings

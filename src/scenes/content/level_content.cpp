/*
 * Turns the level lists and maps of the content into levels that can be built. A map name becomes
 * a LevelPlan, a tutorial then replaces the plan's characters and adds its lessons, and MakeLevel
 * checks the spawn points and wraps the plan in a template. The keg and the skill drop area come
 * from the same levels file but stand apart from the lists. The GameContent passed in must already
 * hold what the plans refer to, such as skies, tiles and effects.
 */
#include "scenes/content/level_content.h"

#include "contracts/players.h"
#include "engine/content/content_node.h"
#include "match/levels/level_template.h"
#include "scenes/content/game_content.h"
#include "scenes/overlay/tutorial_overlay.h"

#include <fmt/core.h>

namespace Halvik::Vexlings {
namespace {

/// The physics takes neither a box nor a mass of 0.
constexpr float SmallestBody = 0.01f;

std::string FileOf(const std::string& mapName) {
    return "levels/" + mapName + ".tmj";
}

LevelPlan ReadPlan(const ContentNode& mapName, const GameContent& content) {
    // Checked before loading, so that the error points to the entry that names the map and not to
    // the map file itself.
    if (!ContentNode::Exists(FileOf(mapName.String())))
        mapName.Fail("names the map " + FileOf(mapName.String()) + ", which is missing");
    return LoadLevelPlan(mapName.String(), content);
}

LevelPlan ReadTutorialPlan(const ContentNode& level, const ContentNode& lessonsByMap, const GameContent& content) {
    // The plan arrives with the ordinary player and bot. Both are replaced below, while the map,
    // sky, keg and effects stay as they are.
    LevelPlan plan = ReadPlan(level["map"], content);
    plan.Tutorial = true;

    // The player and the lessons get the same hand, so a lesson cannot ask for a card that the
    // player was not given.
    const SpellBook::Spells hand = content.Book.ReadHand(level["hand"]);
    plan.Player = PlayerTemplate(content.Wizards, content.Characters.Wizard, hand);
    // A copy, because the character data is shared: setting the hit points on the original would
    // change the computer in the other levels too.
    auto opponent = std::make_shared<CharacterData>(*content.Characters.Computer);
    opponent->Hp = level["opponent"]["hp"].Float(1);
    plan.Bot = BotTemplate(content.Wizards, std::move(opponent), content.Characters.WaypointReach,
                           content.Book.ReadComputerHand(level["opponent"]));

    // The lessons are read here, at load time, so a bad one fails before any level starts. The
    // lambda keeps them and only builds them when it is called with the level's objects. They are
    // found by map name, so two tutorial levels on one map would share their lessons.
    plan.Extras = [lessons = ReadLessons(lessonsByMap[plan.Map.Name], hand)](SceneObject& objects) {
        BuildLessons(objects, lessons);
    };
    return plan;
}

} // namespace

LevelPlan LoadLevelPlan(const std::string& mapName, const GameContent& content) {
    LevelMap map = LevelMap::Load(mapName, *content.Tiles);
    const auto sky = content.Skies.find(map.Sky);
    if (sky == content.Skies.end())
        throw ContentError(FileOf(mapName), "properties.sky", "is not in skies.json");
    // The sky iterator points into content.Skies and not into the map, so it stays valid after the
    // map has been moved away.
    return {
        .Map = std::move(map),
        .Tiles = content.Tiles,
        .Sky = sky->second,
        .Keg = content.Keg,
        .Effects = {.Rubble = content.Effects.Get("rubble"), .KegBlast = content.Effects.Get("barrel_blast")},
        .Player = PlayerTemplate(content.Wizards, content.Characters.Wizard),
        .Bot = BotTemplate(content.Wizards, content.Characters.Computer, content.Characters.WaypointReach,
                           content.ComputerHand),
    };
}

LevelData MakeLevel(LevelPlan plan) {
    // The number of spawn points follows from the number of players, which differs between a
    // tutorial and other levels. The check runs first because the plan is moved away at the end.
    const std::size_t needed = LevelTemplate::CharacterCount(plan.Tutorial ? TutorialPlayers : MostPlayers);
    if (plan.Map.SpawnPoints.size() < needed)
        throw ContentError(FileOf(plan.Map.Name), "layers.spawns",
                           fmt::format("needs at least {} spawn points", needed));
    return {.LevelTemplate = LevelRootTemplate(std::move(plan))};
}

Keg LoadKeg() {
    const ContentNode keg = ContentNode::Load("levels.json")["keg"];
    // Size and mass must stay above 0 for the physics, whereas a blast range or damage of 0 is
    // allowed.
    return {
        .Size = {keg["width"].Float(SmallestBody), keg["height"].Float(SmallestBody)},
        .Mass = keg["mass"].Float(SmallestBody),
        .BlastRange = keg["blastRange"].Float(0),
        .BlastDamage = keg["blastDamage"].Float(0),
    };
}

Rect LoadSkillDropArea() {
    const ContentNode area = ContentNode::Load("levels.json")["skillDrops"];
    // The file gives the middle and the full size: centre (10, 20) with width 6 and height 2
    // covers x from 7 to 13 and y from 19 to 21.
    return Rect::FromCenter(area["center"].Point(), {area["width"].Float(0), area["height"].Float(0)});
}

std::shared_ptr<const WorldData> LoadMultiplayerLevels(const GameContent& content) {
    WorldData world{.WorldName = "multiplayer"};
    // The world's name is also the key of its list in the file, so renaming one means renaming the
    // other. An empty list is refused.
    for (const ContentNode& mapName : ContentNode::Load("levels.json")[world.WorldName].Items(1))
        world.LevelsInWorld.push_back(MakeLevel(ReadPlan(mapName, content)));
    return std::make_shared<WorldData>(std::move(world));
}

std::shared_ptr<const WorldData> LoadTutorialLevels(const GameContent& content) {
    WorldData world{.WorldName = "tutorial"};
    // One file holds the lessons of all tutorial maps, so it is loaded once, outside the loop.
    const ContentNode lessons = ContentNode::Load("lessons.json");
    for (const ContentNode& level : ContentNode::Load("levels.json")[world.WorldName].Items(1))
        world.LevelsInWorld.push_back(MakeLevel(ReadTutorialPlan(level, lessons, content)));
    return std::make_shared<WorldData>(std::move(world));
}

} // namespace Halvik::Vexlings

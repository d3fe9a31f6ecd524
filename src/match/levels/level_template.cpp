/*
 * Builds a match out of a level: it spawns characters at the spawn points, puts them into the
 * camera group and passes them to the match control. OnCreate hides the level's objects and leaves
 * the rest to Init a frame later. Init ends by asking the room handler to start the room, and each
 * finished round rescans the path graph.
 */
#include "match/levels/level_template.h"

#include "ai/overlap_checker.h"
#include "combat/character/model_overlap_preventer.h"
#include "contracts/messages.h"
#include "contracts/players.h"
#include "engine/paths/grid_graph.h"
#include "engine/scene/scene_manager.h"
#include "foundation/enumerable_extensions.h"
#include "match/flow/match_control.h"
#include "match/flow/match_settings.h"
#include "match/flow/rigidbody_state_watcher.h"
#include "match/levels/player_spawner.h"
#include "match/levels/room_handler.h"

namespace Halvik::Vexlings {

// The sign only tells whether bots play, so it is dropped here: -2 gives 2 and 3 gives 3, while 0,
// 1 or 7 give the full set of identities.
std::size_t LevelTemplate::CharacterCount(int playerAmount) {
    const auto asked = static_cast<std::size_t>(std::abs(playerAmount));
    return asked == 2 || asked == 3 ? asked : PlayerIdentities.size();
}

void LevelTemplate::Inject(Container& services) {
    // The base class fetches the room handler and the broker that OnCreate uses.
    LevelBase::Inject(services);
    _match = services.Get<MatchControl>();
    _settings = services.Get<MatchSettings>();
}

void LevelTemplate::OnCreate() {
    _roomHandler->ChangeRoomState(RoomState::Starting);
    _objects->SetActive(false);
    AfterFrames(1, [this] {
        _roomHandler->SetCurTilemap(_setup.Tilemap);
        Init(_setup.CustomCharacterCount ? _setup.AmountOfPlayers : _settings->NumberOfPlayers());
    });
    _messageBroker->Subscribe<OnRoundOver>(*this, [this] { UpdatePathfinderGrid(); });
}

void LevelTemplate::Init(int playerAmount) {
    const PlayerProfiles players = SpawnPlayers(playerAmount, FindComponents<PlayerSpawner>());
    _objects->SetActive(true);

    _targets->SetRotationMode(TargetGroup::RotationMode::GroupAverage);
    int index = 0;
    for (const auto& player : players) {
        _targets->AddTarget({player->PlayerTransform(), PlayerWeight, PlayerRadius});
        const auto checker = player->PlayerTransform()->GetComponentInChildren<OverlapChecker>();
        // Each character gets its own number, counted from 0 in spawn order.
        checker->SetOverlapIndex(index++);
        checker->SetOverlapPreventer(GetComponent<ModelOverlapPreventer>());
    }

    // The match needs the finished profiles and the filled target group. StartRoom comes last
    // because it schedules BeginMatch on this same match.
    _match->InitMatchControl(players, _roomHandler->GameplayUI(), _targets, GetComponent<RigidbodyStateWatcher>(),
                             _setup.Tutorial);
    _roomHandler->SetTargets(*_targets);
    _roomHandler->UseGroupCamera();
    _roomHandler->StartRoom(_match);
}

PlayerProfiles LevelTemplate::SpawnPlayers(int amount, std::vector<Ref<PlayerSpawner>> spawners) {
    // Outside the tutorial the characters get their places at random.
    if (!_setup.Tutorial)
        spawners = Utils::IEnumerableExtensions::RandomOrder(spawners).ToList();

    PlayerProfiles players;
    for (std::size_t i = 0; i < CharacterCount(amount); ++i) {
        // With -3, character 0 is a person and characters 1 and 2 are bots; with 3 there are no
        // bots.
        const bool isBot = amount < 0 && i > 0;
        VirtualCamera& camera = _setup.CharacterVirtualCam.Instantiate({.Parent = &Object()});
        camera.Object().SetName("Character_VirtualCamera");
        // There must be at least as many spawn points as characters, or at() throws.
        SceneObject& character = spawners.at(i)->SpawnPlayer(isBot ? _setup.BotTemplate : _setup.PlayerTemplate);
        players.push_back(std::make_shared<PlayerProfile>(PlayerIdentities[i].Name, PlayerIdentities[i].Tint, character,
                                                          camera, isBot));
    }
    return players;
}

void LevelTemplate::UpdatePathfinderGrid() {
    GetComponent<GridGraph>()->Scan();
}

} // namespace Halvik::Vexlings

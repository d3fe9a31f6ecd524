/*
 * Runs the scene from loading to the start of play. OnCreate shows the transition camera and hides
 * the controls, and the first frame has the loader spawn the level. The level then calls back with
 * its targets, switches to the group camera and calls StartRoom, which begins the match after a
 * delay.
 */
#include "match/levels/room_handler.h"

#include "contracts/messages.h"
#include "engine/log/log.h"
#include "engine/platform/mesh_renderer.h"
#include "engine/runtime.h"
#include "match/flow/match_control.h"
#include "match/levels/level_loader.h"
#include "ui/hud/gameplay_ui_controller.h"

namespace Halvik::Vexlings {
namespace {

constexpr int FramesPerSecond = 60;
constexpr Seconds StartDelay = 2s;

} // namespace

void RoomHandler::Inject(Container& services) {
    _messageBroker = services.Get<MessageBroker>();
    _loader = services.Get<LevelLoader>();
}

void RoomHandler::OnCreate() {
    Runtime::Current().SetTargetFrameRate(FramesPerSecond);
    UseTransitionalCamera();
    _setup.GameplayUI->ShowControlElements(false);
}

void RoomHandler::OnFirstFrame() {
    _loader->GenerateMap();
}

void RoomHandler::SetTargets(const TargetGroup& targets) {
    if (!_setup.GroupCamera)
        return;
    _setup.GroupCamera->SetLookAt(targets.Object());
    _setup.GroupCamera->SetFollow(targets.Object());
}

void RoomHandler::UseTransitionalCamera() {
    // Only the order of the two priorities matters: with the group camera at 10, this one goes to
    // 11 here and to 9 in UseGroupCamera.
    _setup.TransitionCamera->SetPriority(_setup.GroupCamera->Priority() + 1);
}

void RoomHandler::UseGroupCamera() {
    _setup.TransitionCamera->SetPriority(_setup.GroupCamera->Priority() - 1);
}

void RoomHandler::StartRoom(Ref<MatchControl> match) {
    After(StartDelay, [this, match = std::move(match)] {
        _messageBroker->Publish(OnRoomStart{});
        // The state is set before BeginMatch, so the match begins in a room that is already in
        // progress.
        ChangeRoomState(RoomState::InProgress);
        match->BeginMatch();
    });
}

void RoomHandler::ChangeRoomState(RoomState newState) {
    Log::Info("{}", NameOf(newState));
    // This is the shared state that LevelBase reads to ignore deaths in a failed room.
    Game::RoomState() = newState;
}

void RoomHandler::ChangeBedrockColor(std::shared_ptr<Material> material) {
    _setup.BedrockRenderer->SetMaterial(std::move(material));
}

} // namespace Halvik::Vexlings

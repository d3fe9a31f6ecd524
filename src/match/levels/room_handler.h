#pragma once

#include "contracts/game.h"
#include "engine/reactive/message_broker.h"
#include "engine/render/camera.h"
#include "engine/render/target_group.h"
#include "engine/render/virtual_camera.h"

namespace Halvik::Engine {
class CameraBrain;
class Material;
class MeshRenderer;
} // namespace Halvik::Engine

namespace Halvik::Vexlings {

class GameplayUIController;
class LevelLoader;
class MatchControl;
class TilemapControl;

/// The gameplay scene around a level: it holds the scene's cameras and overlay, asks for the level, starts the match
/// once that has set itself up, and alone writes the room state.
class RoomHandler : public Component {
public:
    struct Setup {
        Ref<GameplayUIController> GameplayUI;
        /// Frames all characters.
        Ref<VirtualCamera> GroupCamera;
        /// Shown while the level loads.
        Ref<VirtualCamera> TransitionCamera;
        Ref<MeshRenderer> BedrockRenderer;
        /// Bakes sliceable terrain.
        Ref<Camera> RenderCamera;
        /// Not used: it picks among the cameras by their priorities alone.
        Ref<Engine::CameraBrain> CameraBrain{};
    };

    explicit RoomHandler(Setup setup) : _setup(std::move(setup)) {}

    void Inject(Container& services) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<GameplayUIController> GameplayUI() const { return _setup.GameplayUI; }
    Ref<VirtualCamera> GroupCamera() const { return _setup.GroupCamera; }
    Ref<VirtualCamera> TransitionCamera() const { return _setup.TransitionCamera; }
    Ref<Camera> RenderCamera() const { return _setup.RenderCamera; }
    /// Set by the level, a frame after it is created.
    Ref<TilemapControl> CurTilemap() const { return _tilemap; }
    void SetCurTilemap(Ref<TilemapControl> tilemap) { _tilemap = std::move(tilemap); }

    void SetTargets(const TargetGroup& targets);
    void UseTransitionalCamera();
    void UseGroupCamera();
    /// Begins the match after a look at the level.
    void StartRoom(Ref<MatchControl> match);
    void ChangeRoomState(RoomState newState);
    void ChangeBedrockColor(std::shared_ptr<Material> material);

private:
    Setup _setup;
    Ref<MessageBroker> _messageBroker;
    Ref<LevelLoader> _loader;
    Ref<TilemapControl> _tilemap;
};

} // namespace Halvik::Vexlings

/*
 * Hands the scene's own components to the container and then creates the match control from the
 * broker, the position indicator and the run handler.
 */
#include "match/levels/gameplay_scene_installer.h"

#include "engine/ui/touch_joystick.h"
#include "match/flow/match_control.h"
#include "match/flow/run_handler.h"
#include "match/levels/room_handler.h"
#include "ui/hud/gameplay_ui_controller.h"
#include "ui/hud/position_indicator_controller.h"
#include "ui/hud/skill_button_bar.h"

namespace Halvik::Vexlings {

void GameplaySceneInstaller::InstallBindings(Container& services) {
    services.Bind(_setup.RoomHandler);
    services.Bind(_setup.Fingers);
    services.Bind(_setup.SkillBar);
    services.Bind(_setup.PosIndicator);
    services.Bind(_setup.GameplayUIController);
    // The broker and the run handler are fetched right here, so they must be available before this
    // installer runs.
    services.BindNew<MatchControl>(services.Get<MessageBroker>(), _setup.PosIndicator, services.Get<RunHandler>());
}

} // namespace Halvik::Vexlings

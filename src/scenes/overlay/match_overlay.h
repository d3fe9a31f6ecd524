#pragma once

#include "engine/ui/touch_joystick.h"
#include "ui/hud/gameplay_ui_controller.h"
#include "ui/hud/position_indicator_controller.h"
#include "ui/hud/skill_button_bar.h"

namespace Halvik::Vexlings {

/// All that is drawn over a match, and the parts of it that the gameplay scene binds.
struct MatchOverlay {
    Ref<SceneObject> Canvas;
    Ref<GameplayUIController> Controller;
    Ref<TouchJoystick> Joystick;
    Ref<SkillButtonBar> SkillBar;
    Ref<PositionIndicatorController> Indicators;
};

/// Its buttons are named "Skip", "Card", "WinnerContinue" and "LoserContinue".
MatchOverlay BuildMatchOverlay(Scene& scene);

} // namespace Halvik::Vexlings

#pragma once

#include "engine/scene/template.h"
#include "ui/menus/ability_button.h"
#include "ui/menus/ability_ui.h"
#include "ui/menus/coin_ui.h"
#include "ui/menus/revive_screen.h"
#include "ui/menus/run_failed_screen.h"
#include "ui/menus/world_complete_screen.h"

// The overlays of a run and of levelling up. Each brings its own canvas.
namespace Halvik::Vexlings {

/// For the start-up scene: it moves itself out of the way of every later load.
CoinUI& BuildCoinCounter(Scene& scene);

/// Starts hidden. The scene must have a `MatchControl` bound.
AbilityUI& BuildAbilityOverlay(SceneObject& parent, std::shared_ptr<const AbilityUpgradeList> abilities);
Template<AbilityButton> AbilityButtonTemplate(const Sprite& icon);

Template<ReviveScreen> ReviveScreenTemplate();
Template<RunFailedScreen> RunFailedScreenTemplate();
Template<WorldCompleteScreen> WorldCompleteScreenTemplate();

} // namespace Halvik::Vexlings

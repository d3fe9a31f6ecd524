#pragma once

#include "ui/menus/battle_deck_menu.h"
#include "ui/menus/reward_claim_screen.h"

// The menu's pages about collecting spells.
namespace Halvik::Vexlings {

struct GameContent;

/// How much a page darkens the scenery behind it.
inline constexpr float MenuPageShade = 0.35f;

BattleDeckMenu& BuildBattleDeck(SceneObject& canvas, const GameContent& content);
RewardClaimScreen& BuildChestScreen(SceneObject& canvas, const GameContent& content);

} // namespace Halvik::Vexlings

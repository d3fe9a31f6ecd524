#pragma once

#include "engine/reactive/message_broker.h"
#include "engine/scene/scene_object.h"

// What travels over the message broker.
namespace Halvik::Vexlings {

/// At every change of player, before the new turn is set up.
struct OnRoundOver {};
/// A human's first tap after their turn was announced.
struct OnPlayerReady {};
/// Asks for the running turn to end.
struct TurnSkip {};
struct OnRoomStart {};
/// No enemy of the level has health left.
struct OnRoomComplete {};
struct OnStartAim {};

/// A skill drop was picked up.
struct OnLevelUp {
    bool IsBot = false;
};

struct OnAbilityUpgraded {
    /// An UpgradeID.
    std::string AbilityID;
    Ref<SceneObject> Player;
};

struct OnAbilitiesDisplayed {};
struct OnPlayerRevived {};
struct OnWorldComplete {};

struct OnRunStart {
    int WorldIndex = 0;
};

struct OnRunReset {};
struct OnRunRestart {};

struct OnXpGained {
    float XpAmount = 0;
    Vector3 XpStartPos;
};

struct OnPlayerAmountSelected {
    int Amount = 0;
};

} // namespace Halvik::Vexlings

#pragma once

#include "engine/scene/component.h"

namespace Halvik::Analytics {
class AnalyticsManager;
}

namespace Halvik::Vexlings {

/// The game's catalogue of analytics events. Each is logged and handed to the analytics manager, and most are also
/// recorded with the engine's service. One such component gives the catalogue its manager; until then that step is left
/// out.
class AnalyticsEvents : public Component {
public:
    /// Parts of event names. Dashboards depend on them as they are spelt.
    struct Keys {
        static constexpr const char* FTUEComplete = "Multiplayer:FTUELevelCompleted";
        static constexpr const char* GameMode = "Multiplayer:GameMode";
        static constexpr const char* Ability = "Gameplay:Abilites";
        static constexpr const char* Skill = "Gameplay:SkillsUnlocked";
        static constexpr const char* Chest = "Gameplay:ChestsUnlocked";
        static constexpr const char* PermanentUpgrade = "Gameplay:PermanentUpgrade";
        static constexpr const char* RunRestarts = "Gameplay:RunRestarts";
        static constexpr const char* RunLenght = "Gameplay:RunLenght";
        static constexpr const char* WorldCompleted = "Gameplay:WorldCompleted";
        static constexpr const char* LevelStart = "LevelFunnel:Start:OverallPlaytime";
        static constexpr const char* LevelComplete = "LevelFunnel:Complete";
        static constexpr const char* LevelFail = "LevelFunnel:Fail";
        static constexpr const char* LevelTime = "LevelTime";
        static constexpr const char* EndingHP = "EndingHP";
        static constexpr const char* Level = "Level";
        static constexpr const char* SuccessfulAttack = "GameActions:Attack:BasicMeleeAttack";
        static constexpr const char* CollectRocket = "GameActions:CollectItem:Rocket";
        static constexpr const char* Tutorial = "Tutorial";
        static constexpr const char* Step = "Step";
        static constexpr const char* Started = "Started";
        static constexpr const char* Completed = "Completed";
        static constexpr const char* Exited = "Exited";
        static constexpr const char* Collected = "Collected";
        static constexpr const char* Deposited = "Deposited";
        static constexpr const char* TileUnlocked = "TileUnlocked";
        static constexpr const char* TilePrefix = "tile";
        static constexpr const char* PlaytimeReached = "PlaytimeReached";
        static constexpr const char* MilestoneReached = "MilestoneReached";
        static constexpr const char* LevelReached = "LevelReached";
    };

    void Construct(Ref<Analytics::AnalyticsManager> analyticsManager);
    void Inject(Container& services) override;
    void OnCreate() override;

    /// The start of a match is reported as GameModeStarted.
    static void SendGameStartEvent() {}
    /// A human won: placement 1 against the computer, -1 on a shared phone.
    static void SendGameCompletedEvent(int placement);
    static void SendGameFailedEvent(int placement);

    /// The event's name is the parts joined with colons.
    static void CustomEvent(std::optional<float> value, const std::vector<std::string>& nameParts);

    static void AbilityUpgraded(const std::string& abilityID, int level);
    static void OnSkillUnlocked(const std::string& skillID);
    static void OnChestAcquired(int chestIndex, int chestTier);
    static void FTUELevelCompleted(int index);
    static void GameModeStarted(bool hotseat);
    static void PlaytimeReached(int minute);
    static std::string CurrentLevel();
};

} // namespace Halvik::Vexlings

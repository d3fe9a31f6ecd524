#pragma once

#include "engine/namespace.h"

#include <string_view>

namespace Halvik::Vexlings {

enum class RoomState { Starting, InProgress, Completed, Failed };

std::string_view NameOf(RoomState state);

/// The vocabulary that the whole game shares: tags, balance values, save keys and a few flags.
struct Game {
    static constexpr std::string_view PlayerTag = "Player";
    static constexpr std::string_view EnemyTag = "Enemy";
    static constexpr std::string_view TerrainTag = "Terrain";
    static constexpr std::string_view RockTag = "Rock";
    static constexpr std::string_view BulletTag = "Bullet";
    static constexpr std::string_view DeathTag = "Dead";
    static constexpr std::string_view StopBulletsTag = "StopBullets";

    /// The relative speed above which a rock hurts.
    static constexpr float FallDamageThreshold = 5;
    static constexpr int MaxMana = 6;
    static constexpr int EnemyXp = 1;

    static constexpr const char* PlayerCoins = "PlayerCoins";
    static constexpr const char* ShardProgressKey = "ShardProgress";
    static constexpr const char* ChestIndexKey = "ChestIndex";
    static constexpr const char* PlayerHpKey = "PlayerHP";
    static constexpr const char* PlayerMaxHpKey = "PlayerMaxHP";
    static constexpr const char* TutorialPlayedKey = "TutorialPlayed";
    static constexpr const char* TutorialLevelIndex = "TutorialLevelIndex";
    static constexpr const char* PERMANENT_STAT_TIERS = "permanentstatTiers";

    // Reserved: saves may hold these, so they must not be given another meaning.
    static constexpr const char* PlayerXpKey = "PlayerXP";
    static constexpr const char* PlayerLevelKey = "PlayerLevel";
    static constexpr const char* RecordLevelKey = "RecordLevel";
    static constexpr const char* RecordWorldKey = "RecordWorld";
    static constexpr const char* RunFailedWorldsCount = "RunFailedWorldsKey";
    static constexpr const char* ShieldHP = "ShieldHP";
    static constexpr const char* LEVEL_INDEX = "levelIndex";
    static constexpr const char* STAT_TIERS = "statTiers";
    static constexpr const char* WORLD_INDEX = "worldIndex";
    static constexpr const char* DIFFICULTY_INDEX = "difficultyIndex";
    static constexpr const char* UI_WORLD_INDEX = "uiWorldIndex";
    static constexpr const char* WorldsUnlocked = "worldsUnlocked";

    // These keep their values from scene to scene, and are assigned through the reference.
    static bool& ShootingDisabled();
    static bool& WorldUnlocked();
    static bool& RunFailed();
    static Vexlings::RoomState& RoomState();
};

/// The scenes' build indices.
namespace SceneIndex {
inline constexpr int StartUp = 0;
inline constexpr int MainMenu = 1;
inline constexpr int Gameplay = 2;
} // namespace SceneIndex

} // namespace Halvik::Vexlings

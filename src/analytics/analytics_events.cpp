/*
 * Sends game events to the log, to the analytics manager and to the engine's service. Most senders
 * build a colon-separated name for the first two through CustomEvent, then record the same event
 * with named parameters. The senders are static, so they share one manager slot, which injection
 * fills and which they test before use.
 */
#include "analytics/analytics_events.h"

#include "analytics/analytics_manager.h"
#include "analytics/playtime_handler.h"
#include "engine/log/log.h"
#include "engine/platform/analytics_service.h"
#include "engine/runtime_local.h"

#include <fmt/format.h>

namespace Halvik::Vexlings {
namespace {

// Returned by reference, because Construct assigns through it.
Ref<Analytics::AnalyticsManager>& Manager() {
    return RuntimeLocal<Ref<Analytics::AnalyticsManager>>();
}

std::string GameModeName(bool hotseat) {
    return hotseat ? "Hotseat" : "Battle";
}

void Record(std::string_view name, const AnalyticsService::Parameters& parameters) {
    AnalyticsService::Get().RecordEvent(name, parameters);
}

} // namespace

void AnalyticsEvents::Inject(Container& services) {
    Construct(services.Get<Analytics::AnalyticsManager>());
}

void AnalyticsEvents::Construct(Ref<Analytics::AnalyticsManager> analyticsManager) {
    Manager() = std::move(analyticsManager);
}

void AnalyticsEvents::OnCreate() {
    Object().KeepAcrossLoads();
}

void AnalyticsEvents::SendGameCompletedEvent(int placement) {
    if (Manager())
        Manager()->OnGameCompleted(placement, std::nullopt);
    // The sign of the placement carries the mode: -1 is reported as Hotseat, 1 as Battle.
    const std::string gameMode = GameModeName(placement < 0);
    Log::Info("Analytics event: Level completed: {} and {} ", placement, gameMode);
    Record("levelCompleted", {{"placement", placement}, {"gameMode", gameMode}});
}

void AnalyticsEvents::SendGameFailedEvent(int placement) {
    if (Manager())
        Manager()->OnGameFailed(placement, std::nullopt);
    Log::Info("Analytics event: Level failed: {}", placement);
    Record("levelFailed", {{"placement", placement}});
}

void AnalyticsEvents::CustomEvent(std::optional<float> value, const std::vector<std::string>& nameParts) {
    // The chest key with index 3 and tier 2 becomes "Gameplay:ChestsUnlocked:3:2".
    const std::string name = fmt::to_string(fmt::join(nameParts, ":"));
    // Tests for presence, not for zero: a value of 0 is still sent as a value.
    if (value) {
        Log::Info("Analytics event: {}: {}", name, *value);
        if (Manager())
            Manager()->OnCustomEvent(name, "", *value);
    } else {
        Log::Info("Analytics event: {}", name);
        if (Manager())
            Manager()->OnCustomEvent(name);
    }
}

void AnalyticsEvents::AbilityUpgraded(const std::string& abilityID, int level) {
    // The level is part of the name here, so each level counts as an event of its own, with the
    // playtime as its value. The engine's service gets one event name with the level as a
    // parameter.
    CustomEvent(PlaytimeHandler::Playtime(), {Keys::Ability, abilityID, std::to_string(level)});
    Record("abilityUpgraded", {{"abilityID", abilityID}, {"abilityLevel", level}});
}

void AnalyticsEvents::OnSkillUnlocked(const std::string& skillID) {
    CustomEvent(PlaytimeHandler::Playtime(), {Keys::Skill, skillID});
    Record("onSkillUnlocked", {{"skillID", skillID}});
}

void AnalyticsEvents::OnChestAcquired(int chestIndex, int chestTier) {
    CustomEvent(PlaytimeHandler::Playtime(), {Keys::Chest, std::to_string(chestIndex), std::to_string(chestTier)});
    Record("onChestAcquired", {{"chestIndex", chestIndex}, {"chestTier", chestTier}});
}

void AnalyticsEvents::FTUELevelCompleted(int index) {
    // The index serves as both value and last name part: 2 gives
    // "Multiplayer:FTUELevelCompleted:2" with the value 2.
    CustomEvent(static_cast<float>(index), {Keys::FTUEComplete, std::to_string(index)});
    Record("ftueLevelCompleted", {{"ftueLevel", index}});
}

void AnalyticsEvents::GameModeStarted(bool hotseat) {
    CustomEvent(PlaytimeHandler::Playtime(), {Keys::GameMode, GameModeName(hotseat)});
    Record("levelStarted", {{"gameMode", GameModeName(hotseat)}});
}

void AnalyticsEvents::PlaytimeReached(int minute) {
    // Goes to the log and the manager only; nothing is recorded with the engine's service.
    CustomEvent(PlaytimeHandler::Playtime(), {Keys::PlaytimeReached, std::to_string(minute)});
}

std::string AnalyticsEvents::CurrentLevel() {
    std::string level = fmt::format("{}_{}", Keys::Level, 0);
    Log::Write(LogLevel::Info, level);
    return level;
}

} // namespace Halvik::Vexlings

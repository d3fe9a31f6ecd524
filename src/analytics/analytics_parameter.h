#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Halvik::Analytics {

/// A named value that goes with an event.
struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// The names that events and attributes have in all of Halvik's games.
namespace EventStrings {
inline constexpr const char* AttrCustomUserId = "custom_user_id";
inline constexpr const char* EventGameStarted = "game_started";
inline constexpr const char* EventGameCompleted = "game_completed";
inline constexpr const char* EventGameFailed = "game_failed";
inline constexpr const char* AttrLevelNumber = "level_number";
inline constexpr const char* AttrScore = "score";
inline constexpr const char* AttrEventValue = "event_value";
} // namespace EventStrings

} // namespace Halvik::Analytics

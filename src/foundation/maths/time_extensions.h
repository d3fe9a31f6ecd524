#pragma once

#include <chrono>

/// Conversions between units of time, and sums on the wall clock.
namespace Halvik::Utils::TimeExtensions {

/// A reading of a wall clock. It carries no time zone: whether it is UTC or local time is up to its holder.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

// Each result is cut toward zero. One that does not fit an int stops at the nearest that does; not-a-number gives 0.
int HoursToMinutes(float hours);
int MinutesToFullHours(float minutes);
int MinutesToSeconds(float minutes);
int SecondsToFullMinutes(float seconds);
int HoursToSeconds(float hours);
int SecondsToFullHours(float seconds);

/// Negative for a date in the past.
float HoursUntilUtcDateFromNow(DateTime utcDateTime);
float DifferenceInMinutesFrom(DateTime time, DateTime fromTime);
DateTime UtcDateTimeAfterHours(float hours);
DateTime LocalDateTimeAfterHours(float hours);
bool IsUtcDateInThePast(DateTime utcDateTime);

} // namespace Halvik::Utils::TimeExtensions

#include "foundation/maths/time_extensions.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

namespace Halvik::Utils::TimeExtensions {
namespace {

constexpr float SecondsInMinute = 60;
constexpr float MinutesInHour = 60;
constexpr float SecondsInHour = 3600;

using Hours = std::chrono::duration<double, std::chrono::hours::period>;
using Minutes = std::chrono::duration<double, std::chrono::minutes::period>;

int Whole(float value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

DateTime UtcNow() {
    return std::chrono::time_point_cast<DateTime::duration>(std::chrono::system_clock::now());
}

std::chrono::seconds LocalOffsetFromUtc() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

} // namespace

int HoursToMinutes(float hours) {
    return Whole(hours * MinutesInHour);
}

int MinutesToFullHours(float minutes) {
    return Whole(minutes / MinutesInHour);
}

int MinutesToSeconds(float minutes) {
    return Whole(minutes * SecondsInMinute);
}

int SecondsToFullMinutes(float seconds) {
    return Whole(seconds / SecondsInMinute);
}

int HoursToSeconds(float hours) {
    return Whole(hours * SecondsInHour);
}

int SecondsToFullHours(float seconds) {
    return Whole(seconds / SecondsInHour);
}

float HoursUntilUtcDateFromNow(DateTime utcDateTime) {
    return static_cast<float>(Hours(utcDateTime - UtcNow()).count());
}

float DifferenceInMinutesFrom(DateTime time, DateTime fromTime) {
    return static_cast<float>(Minutes(time - fromTime).count());
}

DateTime UtcDateTimeAfterHours(float hours) {
    return UtcNow() + std::chrono::round<DateTime::duration>(Hours(hours));
}

DateTime LocalDateTimeAfterHours(float hours) {
    return UtcDateTimeAfterHours(hours) + LocalOffsetFromUtc();
}

bool IsUtcDateInThePast(DateTime utcDateTime) {
    return utcDateTime < UtcNow();
}

} // namespace Halvik::Utils::TimeExtensions

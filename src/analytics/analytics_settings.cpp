/*
 * Supplies the shared settings and picks the GameAnalytics keys for a platform. Both key getters
 * go through one helper, so they treat a missing key alike.
 */
#include "analytics/analytics_settings.h"

#include "engine/content/resources.h"
#include "engine/log/log.h"

namespace Halvik::Analytics {
namespace {

// Each key counts only on its own platform. On Android, "ignore" gives an empty string, whatever
// the iOS key is; a platform other than these two always gives an empty string.
std::string KeyFor(RuntimePlatform platform, const std::string& androidKey, const std::string& iosKey) {
    if (platform == RuntimePlatform::Android && androidKey != AnalyticsSettings::NoKey)
        return androidKey;
    if (platform == RuntimePlatform::IPhone && iosKey != AnalyticsSettings::NoKey)
        return iosKey;
    return {};
}

} // namespace

std::shared_ptr<const AnalyticsSettings> AnalyticsSettings::Instance() {
    if (!Resources::Load<AnalyticsSettings>(ResourcePath)) {
        Log::Info("HALVIK ANALYTICS: There's no analytics settings. Creating a new one.");
        // Stored under the same path, so that the load below finds it.
        Resources::Add(ResourcePath, std::make_shared<AnalyticsSettings>());
    }
    return Resources::Load<AnalyticsSettings>(ResourcePath);
}

std::string AnalyticsSettings::GetGameKey(RuntimePlatform platform) const {
    return KeyFor(platform, GameAnalyticsAndroidGameKey, GameAnalyticsIosGameKey);
}

std::string AnalyticsSettings::GetSecretKey(RuntimePlatform platform) const {
    return KeyFor(platform, GameAnalyticsAndroidSecretKey, GameAnalyticsIosSecretKey);
}

} // namespace Halvik::Analytics

#pragma once

#include "engine/platform/game_analytics_sdk.h"

namespace Halvik::Analytics {

/// The logging switch and the keys of the outside services.
struct AnalyticsSettings {
    static constexpr const char* ResourcePath = "Halvik/AnalyticsSettings";
    /// Stands for no key.
    static constexpr const char* NoKey = "ignore";

    std::string GameAnalyticsIosGameKey = NoKey;
    std::string GameAnalyticsIosSecretKey = NoKey;
    std::string GameAnalyticsAndroidGameKey = NoKey;
    std::string GameAnalyticsAndroidSecretKey = NoKey;
    std::string FacebookAppId{};
    std::string FacebookClientToken{};
    std::string MinIOSVersion = "12.0";
    bool LoggingEnabled = false;

    /// The stored settings or, with a notice in the log, the defaults.
    static std::shared_ptr<const AnalyticsSettings> Instance();

    /// Empty where there is none.
    std::string GetGameKey(RuntimePlatform platform) const;
    std::string GetSecretKey(RuntimePlatform platform) const;
};

} // namespace Halvik::Analytics

/*
 * Reads start-up values, the build number and the analytics keys from settings.json and
 * analytics.json. LoadSettings returns its values to the caller, while the other two functions
 * publish theirs through Resources, and LoadAnalyticsSettings also sets up the SDKs. The three do
 * not call each other, but LoadSettings needs the skies to be loaded first.
 */
#include "scenes/content/settings_content.h"

#include "analytics/analytics_settings.h"
#include "engine/content/content_node.h"
#include "engine/content/resources.h"
#include "engine/platform/facebook_sdk.h"
#include "framework/services/build_number_container.h"

namespace Halvik::Vexlings {
namespace {

// Together the two limits admit exactly the numbers of seven digits: 999,999 and 10,000,000 are
// both refused.
constexpr int SmallestHashKey = 1'000'000;
constexpr int LargestHashKey = 9'999'999;
constexpr float LongestSplashSeconds = 60;

} // namespace

GameSettings LoadSettings(const Skies& skies) {
    const ContentNode file = ContentNode::Load("settings.json");
    const ContentNode splash = file["splash"];
    // Takes the node and not its text, so that an unknown sky is reported at the entry that names
    // it.
    const auto readSky = [&skies](const ContentNode& name) {
        if (!skies.contains(name.String()))
            name.Fail("must be one of the skies in skies.json");
        return name.String();
    };
    return {
        .SaveHashKey = file["saveHashKey"].Int(SmallestHashKey, LargestHashKey),
        .SplashSky = readSky(splash["sky"]),
        .MenuSky = readSky(file["menu"]["sky"]),
        .ForceStartLoadingTime = Seconds(splash["forceStartLoadingTime"].Float(0, LongestSplashSeconds)),
        .SceneActivationWaitTimeAfterVideo =
            Seconds(splash["sceneActivationWaitTimeAfterVideo"].Float(0, LongestSplashSeconds)),
    };
}

// Opens settings.json by itself, so it does not depend on LoadSettings having run.
void LoadBuildNumber() {
    using Lite::Utils::BuildNumberContainer;
    const int number = ContentNode::Load("settings.json")["buildNumber"].Int();
    Resources::Add(BuildNumberContainer::ResourcePath, std::make_shared<BuildNumberContainer>(number));
}

void LoadAnalyticsSettings() {
    using Analytics::AnalyticsSettings;
    const ContentNode file = ContentNode::Load("analytics.json");
    const ContentNode ios = file["gameAnalytics"]["ios"];
    const ContentNode android = file["gameAnalytics"]["android"];
    // Reads each value before anything is published. A missing key therefore fails while the
    // resource and the SDKs are still untouched.
    const AnalyticsSettings settings{
        .GameAnalyticsIosGameKey = ios["gameKey"].String(),
        .GameAnalyticsIosSecretKey = ios["secretKey"].String(),
        .GameAnalyticsAndroidGameKey = android["gameKey"].String(),
        .GameAnalyticsAndroidSecretKey = android["secretKey"].String(),
        .FacebookAppId = file["facebook"]["appId"].String(),
        .FacebookClientToken = file["facebook"]["clientToken"].String(),
        .MinIOSVersion = file["minIOSVersion"].String(),
        .LoggingEnabled = file["loggingEnabled"].Bool(),
    };
    Resources::Add(AnalyticsSettings::ResourcePath, std::make_shared<AnalyticsSettings>(settings));

    // GetGameKey picks the key for each platform, so both are registered whichever one the game
    // runs on.
    for (const RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::IPhone})
        GameAnalyticsSdk::Settings().GameKeys[platform] = settings.GetGameKey(platform);
    FacebookSdk::Get().SetAppId(settings.FacebookAppId);
}

} // namespace Halvik::Vexlings

#pragma once

#include "engine/namespace.h"

#include <string>
#include <vector>

namespace Halvik::Analytics::IdfaAuthorization {

enum class IdfaAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

/// The native side of the request for tracking consent, which has no operations on this platform.
class IdfaAuthorizationNativeWrapper {};

/// What a build declares about tracking: the text of the consent request and the ad networks.
struct IdfaAuthorizationInfoContainer {
    static constexpr const char* ResourcePath = "Halvik/IdfaAuthorizationInfoContainer";

    std::string UserTrackingUsageDescription =
        "Your data may be used by our team and our partners for personalized advertising and analytics purposes.";
    std::vector<std::string> SkadNetworkIds{"v9wttpbfk9.skadnetwork", "n38lu8286q.skadnetwork"};

    /// The stored asset or, with a notice in the log, the defaults.
    static IdfaAuthorizationInfoContainer& Instance();

    /// Leaves out ids that are empty or already listed.
    void AddNewItemsToSkadNetworkIds(const std::vector<std::string>& ids);
};

} // namespace Halvik::Analytics::IdfaAuthorization

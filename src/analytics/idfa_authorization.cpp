/*
 * Keeps one shared container of network ids, created and stored on first use if none can be
 * loaded, and adds ids to it without repeats.
 */
#include "analytics/idfa_authorization.h"

#include "engine/content/resources.h"
#include "engine/log/log.h"

#include <algorithm>

namespace Halvik::Analytics::IdfaAuthorization {

IdfaAuthorizationInfoContainer& IdfaAuthorizationInfoContainer::Instance() {
    if (!Resources::Load<IdfaAuthorizationInfoContainer>(ResourcePath)) {
        Log::Info("HALVIK ANALYTICS: There's no Idfa authorization info container. Creating a new one.");
        Resources::Add(ResourcePath, std::make_shared<IdfaAuthorizationInfoContainer>());
    }
    return *Resources::Load<IdfaAuthorizationInfoContainer>(ResourcePath);
}

void IdfaAuthorizationInfoContainer::AddNewItemsToSkadNetworkIds(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        // The search covers ids added earlier in this same loop, so passing "a", "" and "a" to an
        // empty list leaves a single "a".
        if (!id.empty() && std::ranges::find(SkadNetworkIds, id) == SkadNetworkIds.end())
            SkadNetworkIds.push_back(id);
    }
}

} // namespace Halvik::Analytics::IdfaAuthorization

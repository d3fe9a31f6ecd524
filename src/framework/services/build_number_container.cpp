/*
 * Looks the build number asset up on first use and keeps it in runtime-local storage for later
 * calls.
 */
#include "framework/services/build_number_container.h"

#include "engine/content/resources.h"
#include "engine/log/log.h"

namespace Halvik::Lite::Utils {
namespace {

struct Cached {
    std::shared_ptr<BuildNumberContainer> Instance;
};

} // namespace

const BuildNumberContainer& BuildNumberContainer::Instance() {
    auto& instance = RuntimeLocal<Cached>().Instance;
    if (!instance)
        instance = Resources::Load<BuildNumberContainer>(ResourcePath);
    if (!instance) {
        Log::Info("HALVIK LITE: There's no build number container. Creating a new one.");
        // The substitute is cached as well, so the lookup and the message are not repeated on the
        // next call.
        instance = std::make_shared<BuildNumberContainer>();
    }
    return *instance;
}

} // namespace Halvik::Lite::Utils

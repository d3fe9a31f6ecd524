/*
 * Reports its calls to the AnalyticsSink and finishes initialisation a frame later.
 */
#include "engine/platform/facebook_sdk.h"

#include "engine/platform/analytics_sink.h"
#include "engine/runtime_local.h"

namespace Halvik::Engine {

FacebookSdk& FacebookSdk::Get() {
    return RuntimeLocal<FacebookSdk>();
}

void FacebookSdk::Initialize(Callback onComplete) {
    AnalyticsSink::Get().Send("Facebook", "initialize");
    AfterFrames(1, [this, onComplete = std::move(onComplete)] {
        // The app id is read after the delay, so one set just after Initialize still counts. The
        // callback can already read the result.
        _initialized = !_appId.empty();
        onComplete();
    });
}

void FacebookSdk::ActivateApp() const {
    AnalyticsSink::Get().Send("Facebook", "activate app");
}

} // namespace Halvik::Engine

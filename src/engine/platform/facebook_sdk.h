#pragma once

#include "engine/reactive/owner.h"

namespace Halvik::Engine {

/// Stands in for the Facebook SDK. Its calls end in the AnalyticsSink.
class FacebookSdk : public Owner {
public:
    static FacebookSdk& Get();

    /// The app that the SDK reports for. Without one it fails to initialise.
    void SetAppId(std::string appId) { _appId = std::move(appId); }

    bool IsInitialized() const { return _initialized; }
    /// Completes a frame later, whether it succeeds or not.
    void Initialize(Callback onComplete);
    void ActivateApp() const;

private:
    std::string _appId;
    bool _initialized = false;
};

} // namespace Halvik::Engine

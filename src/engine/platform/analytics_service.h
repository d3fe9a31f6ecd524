#pragma once

#include "engine/reactive/owner.h"

#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace Halvik::Engine {

struct ConsentCheck {
    std::vector<std::string> RequiredConsents{};
    /// The name of the reason, when the check failed.
    std::optional<std::string> Failure{};
};

/// The engine's own analytics service. Its answers come a frame later, and only while the asker lives.
class AnalyticsService {
public:
    using Parameters = std::map<std::string, std::variant<int, std::string>>;

    static AnalyticsService& Get();

    void StartServices(const Owner& asker, Callback onStarted) const;
    void CheckForRequiredConsents(const Owner& asker, std::function<void(const ConsentCheck&)> onAnswer) const;
    /// What the check will answer: unless set, that no consent is required.
    void SetConsentCheck(ConsentCheck answer) { _consentCheck = std::move(answer); }

    /// Works whether the service has started or not.
    void RecordEvent(std::string_view name, const Parameters& parameters) const;

private:
    ConsentCheck _consentCheck;
};

} // namespace Halvik::Engine

/*
 * Delays its answers through the asker's AfterFrames and writes events as text to the
 * AnalyticsSink.
 */
#include "engine/platform/analytics_service.h"

#include "engine/platform/analytics_sink.h"
#include "engine/runtime_local.h"

#include <fmt/core.h>

namespace Halvik::Engine {

AnalyticsService& AnalyticsService::Get() {
    return RuntimeLocal<AnalyticsService>();
}

void AnalyticsService::StartServices(const Owner& asker, Callback onStarted) const {
    asker.AfterFrames(1, std::move(onStarted));
}

void AnalyticsService::CheckForRequiredConsents(const Owner& asker,
                                                std::function<void(const ConsentCheck&)> onAnswer) const {
    // The answer is copied now, so a later SetConsentCheck does not alter a check already under
    // way.
    asker.AfterFrames(1, [answer = _consentCheck, onAnswer = std::move(onAnswer)] { onAnswer(answer); });
}

void AnalyticsService::RecordEvent(std::string_view name, const Parameters& parameters) const {
    std::string call(name);
    // The map yields its parameters sorted by name: "win" with mode "hard" and level 3 becomes
    // "win level=3 mode=hard".
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { call += fmt::format(" {}={}", parameter.first, value); }, parameter.second);
    AnalyticsSink::Get().Send("Engine", call);
}

} // namespace Halvik::Engine

/*
 * Joins service and call into a line such as "[Facebook] initialize", which goes to either the
 * receiver or the log, not both.
 */
#include "engine/platform/analytics_sink.h"

#include "engine/log/log.h"
#include "engine/runtime_local.h"

namespace Halvik::Engine {

AnalyticsSink& AnalyticsSink::Get() {
    return RuntimeLocal<AnalyticsSink>();
}

void AnalyticsSink::Send(std::string_view service, std::string_view call) const {
    const std::string line = fmt::format("[{}] {}", service, call);
    if (_receiver)
        _receiver(line);
    else
        Log::Write(LogLevel::Info, line);
}

} // namespace Halvik::Engine

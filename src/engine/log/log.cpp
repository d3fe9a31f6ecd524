#include "engine/log/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <utility>

namespace Halvik::Engine {
namespace {

LogRedirect::Sink redirected;

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("console", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        logger.set_pattern("%T.%e %^%l%$ %v");
        return logger;
    }();
    return console;
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (redirected) {
        redirected(level, line);
        return;
    }
    constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Console().log(Levels.at(static_cast<std::size_t>(level)), line);
}

LogRedirect::LogRedirect(Sink sink) : _replaced(std::exchange(redirected, std::move(sink))) {}

LogRedirect::~LogRedirect() {
    redirected = std::move(_replaced);
}

} // namespace Halvik::Engine

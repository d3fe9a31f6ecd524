/*
 * Turns analytics calls into short lines of text and hands them to the AnalyticsSink under one
 * service name. The sending methods only format their arguments, and Send is their single way out.
 * The settings sit apart in RuntimeLocal storage; none of the calls here reads them.
 */
#include "engine/platform/game_analytics_sdk.h"

#include "engine/platform/analytics_sink.h"
#include "engine/runtime_local.h"

#include <fmt/core.h>

#include <array>

namespace Halvik::Engine {
namespace {

// Indexed by the value of Progression, so both must keep the same order; at() throws for a value
// beyond the end.
constexpr std::array ProgressionNames{"Undefined", "Start", "Complete", "Fail"};
constexpr std::array FlowNames{"Undefined", "Source", "Sink"};

void Send(std::string_view call) {
    AnalyticsSink::Get().Send("GameAnalytics", call);
}

// The leading space is part of the result, so a missing value leaves no gap: a score of 5 gives "
// score=5", none gives an empty string.
template <class T>
std::string IfGiven(std::string_view name, std::optional<T> value) {
    return value ? fmt::format(" {}={}", name, *value) : "";
}

} // namespace

GameAnalyticsSdk::Configuration& GameAnalyticsSdk::Settings() {
    return RuntimeLocal<Configuration>();
}

void GameAnalyticsSdk::SetCustomUserId(std::string_view id) {
    Send(fmt::format("user {}", id));
}

void GameAnalyticsSdk::Initialize() {
    Send("initialize");
}

void GameAnalyticsSdk::SendProgression(Progression status, std::string_view progress, std::optional<int> score) {
    // Complete, "level1" and a score of 5 become "progression Complete level1 score=5".
    Send(fmt::format("progression {} {}{}", ProgressionNames.at(static_cast<std::size_t>(status)), progress,
                     IfGiven("score", score)));
}

void GameAnalyticsSdk::SendDesign(std::string_view name, std::optional<float> value) {
    Send(fmt::format("design {}{}", name, IfGiven("value", value)));
}

void GameAnalyticsSdk::SendResource(ResourceFlow flow, std::string_view currency, float amount,
                                    std::string_view itemType, std::string_view itemId) {
    Send(fmt::format("resource {} {} {} {}:{}", FlowNames.at(static_cast<std::size_t>(flow)), amount, currency,
                     itemType, itemId));
}

} // namespace Halvik::Engine

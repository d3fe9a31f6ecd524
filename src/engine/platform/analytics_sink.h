#pragma once

#include "engine/namespace.h"

#include <functional>
#include <string>

namespace Halvik::Engine {

/// Where every call to an analytics service ends, as one line of text: in the log, unless a receiver has been set.
/// Nothing leaves the machine.
class AnalyticsSink {
public:
    using Receiver = std::function<void(const std::string& line)>;

    static AnalyticsSink& Get();

    void SetReceiver(Receiver receiver) { _receiver = std::move(receiver); }
    void Send(std::string_view service, std::string_view call) const;

private:
    Receiver _receiver;
};

} // namespace Halvik::Engine

#include "engine/platform/real_time.h"

#include "engine/runtime.h"

#include <algorithm>
#include <random>
#include <thread>

namespace Halvik::Engine {

Seconds ReadRealClock() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

std::uint64_t DrawRealSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

void RunInRealTime(Runtime& runtime) {
    for (Seconds due = ReadRealClock(); !runtime.HasQuit();) {
        std::this_thread::sleep_for(due - ReadRealClock());
        runtime.RunFrame();
        // A late frame is not made up for.
        due = std::max(due + Seconds(1) / std::max(runtime.TargetFrameRate(), 1), ReadRealClock());
    }
}

} // namespace Halvik::Engine

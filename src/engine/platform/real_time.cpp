/*
 * Paces a runtime's frames by the steady clock, and draws seeds from the system's random device.
 * RunInRealTime keeps the time at which the next frame is due, sleeps until then, runs the frame
 * and moves the due time on.
 */
#include "engine/platform/real_time.h"

#include "engine/log/log.h"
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
    const Seconds start = ReadRealClock();
    long frames = 0;
    long lateFrames = 0;
    for (Seconds due = start; !runtime.HasQuit(); ++frames) {
        // A due time already past gives a negative duration, for which sleep_for does not wait.
        std::this_thread::sleep_for(due - ReadRealClock());
        runtime.RunFrame();
        // The rate is read again after every frame, so a change takes effect at once. At 50 this
        // adds 20 ms; a rate of 0 or less counts as 1, which also avoids dividing by zero.
        due += Seconds(1) / std::max(runtime.TargetFrameRate(), 1);
        // A late frame is not made up for.
        if (const Seconds now = ReadRealClock(); now > due) {
            due = now;
            ++lateFrames;
        }
    }
    const double seconds = (ReadRealClock() - start).count();
    Log::Info("Showed {} frames in {:.1f} s: {:.1f} a second, {} late", frames, seconds,
              static_cast<double>(frames) / seconds, lateFrames);
}

} // namespace Halvik::Engine

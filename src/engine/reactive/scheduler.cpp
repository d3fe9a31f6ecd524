/*
 * Keeps timers in creation order and fires those whose first frame and due time have both come.
 * Each pass drops the ended timers, collects the due ones, sorts them and calls them, so a timer
 * started by a callback waits for a later pass.
 */
#include "engine/reactive/scheduler.h"

#include "engine/time/time.h"

#include <algorithm>

namespace Halvik::Engine {
namespace {

/// Sixty frames of 1/60 s must add up to a full second.
constexpr Seconds RoundingSlack{1e-6};

} // namespace

struct Scheduler::Timer : Connection {
    Timing Plan;
    Seconds Due;
    std::int64_t FirstFrame;
    Callback Call;

    /// A timer that waited only for frames is due just now.
    Seconds Overdue() const {
        return Plan.Delay > Seconds::zero() ? (Plan.RealTime ? Time::RealNow() : Time::Now()) - Due : Seconds::zero();
    }
};

Subscription Scheduler::StartTimer(const Owner& owner, Timing timing, Callback callback) {
    const Seconds due = (timing.RealTime ? Time::RealNow() : Time::Now()) + timing.Delay;
    const std::int64_t firstFrame = Time::Frame() + std::max(timing.Frames, 1);
    _timers.push_back(std::make_shared<Timer>(Timer{{owner.Life()}, timing, due, firstFrame, std::move(callback)}));
    return Subscription(_timers.back());
}

void Scheduler::FireTimers() {
    std::erase_if(_timers, [](const auto& timer) { return !timer->IsLive(); });

    // Callbacks may start timers and so grow _timers, which would invalidate a loop over it.
    std::vector<std::shared_ptr<Timer>> due;
    for (const auto& timer : _timers) {
        if (Time::Frame() >= timer->FirstFrame && timer->Overdue() >= -RoundingSlack)
            due.push_back(timer);
    }
    std::ranges::stable_sort(due, std::greater{}, [](const auto& timer) { return timer->Overdue(); });

    for (const auto& timer : due) {
        // An earlier callback of this pass may have cancelled this timer or ended its owner.
        if (!timer->IsLive())
            continue;
        // Counting from the due time keeps lateness from adding up: due at 1.0 with an interval of
        // 0.5 and fired at 1.02, it is next due at 1.5.
        timer->Due += timer->Plan.Delay;
        // Set before the call, as setting it afterwards would undo a Cancel made inside a
        // repeating callback.
        timer->Cancelled = !timer->Plan.Repeats;
        Guarded(*timer->Life, timer->Call);
    }
}

} // namespace Halvik::Engine

#pragma once

#include "engine/reactive/subject.h"

#include <cstdint>

namespace Halvik::Engine {

/// The timers and frame streams behind Owner's operations. The runtime drives it.
class Scheduler {
public:
    struct Timing {
        Seconds Delay{};
        int Frames = 1;
        bool RealTime = false;
        bool Repeats = false;
    };

    Subject<> PhysicsStep;
    Subject<> Update;
    Subject<> LateUpdate;
    Subject<> EndOfFrame;

    Subscription StartTimer(const Owner& owner, Timing timing, Callback callback);
    /// Fires the due timers, the most overdue first, then in order of creation.
    void FireTimers();

private:
    struct Timer;

    std::vector<std::shared_ptr<Timer>> _timers;
};

} // namespace Halvik::Engine

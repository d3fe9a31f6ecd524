/*
 * Turns an owner's requests for delayed and per-frame callbacks into timers and listeners on the
 * Scheduler that RuntimeLocal returns. Each request passes the owner, whose shared Lifetime goes
 * into the new connection. That record can outlive the owner, so a null Holder tells the scheduler
 * to skip the callback.
 */
#include "engine/reactive/owner.h"

#include "engine/reactive/scheduler.h"
#include "engine/runtime_local.h"
#include "engine/time/time.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Halvik::Engine {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence the release through free. On failure
    // it returns null and the mangled name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

Owner::Owner() : _life(std::make_shared<Lifetime>(Lifetime{this})) {}

// Members of derived classes are already gone here, so a class whose callbacks could run during
// its own destruction must call EndLifetime earlier.
Owner::~Owner() {
    EndLifetime();
}

std::string Owner::DebugName() const {
    return TypeName(typeid(*this));
}

Subscription Owner::After(Seconds delay, Callback callback) const {
    return RuntimeLocal<Scheduler>().StartTimer(*this, {.Delay = delay}, std::move(callback));
}

Subscription Owner::AfterRealTime(Seconds delay, Callback callback) const {
    return RuntimeLocal<Scheduler>().StartTimer(*this, {.Delay = delay, .RealTime = true}, std::move(callback));
}

Subscription Owner::AfterFrames(int frames, Callback callback) const {
    return RuntimeLocal<Scheduler>().StartTimer(*this, {.Frames = frames}, std::move(callback));
}

Subscription Owner::Every(Seconds interval, Callback callback) const {
    return RuntimeLocal<Scheduler>().StartTimer(*this, {.Delay = interval, .Repeats = true}, std::move(callback));
}

Subscription Owner::EveryFrame(Callback callback) const {
    // Subscribed in frame 10 ahead of that frame's Update event, the callback would otherwise run
    // in the same frame; with this check it first runs in frame 11.
    return RuntimeLocal<Scheduler>().Update.Subscribe(*this, [born = Time::Frame(), callback = std::move(callback)] {
        if (Time::Frame() > born)
            callback();
    });
}

Subscription Owner::EveryLateFrame(Callback callback) const {
    return RuntimeLocal<Scheduler>().LateUpdate.Subscribe(*this, std::move(callback));
}

Subscription Owner::EveryPhysicsStep(Callback callback) const {
    return RuntimeLocal<Scheduler>().PhysicsStep.Subscribe(*this, std::move(callback));
}

Subscription Owner::AtEndOfFrame(Callback callback) const {
    return RuntimeLocal<Scheduler>().EndOfFrame.SubscribeOnce(*this, std::move(callback));
}

} // namespace Halvik::Engine

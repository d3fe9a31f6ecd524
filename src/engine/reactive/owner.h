#pragma once

#include "engine/reactive/subscription.h"
#include "engine/time/seconds.h"

#include <string>
#include <typeinfo>

namespace Halvik::Engine {

/// The name of a type as it is written in code, with its namespaces.
std::string TypeName(const std::type_info& type);

/// Anything that owns timers, listeners and tweens, and that a Ref may point at: scenes, their objects and components,
/// and services. What it owns ends with it, so those callbacks may capture `this`. Deactivation cancels nothing.
class Owner {
public:
    Owner();
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Names the owner in the log when one of its callbacks throws.
    virtual std::string DebugName() const;

    // A timer never fires in the frame that made it.

    Subscription After(Seconds delay, Callback callback) const;
    Subscription AfterRealTime(Seconds delay, Callback callback) const;
    /// Frames count while time is paused.
    Subscription AfterFrames(int frames, Callback callback) const;
    Subscription Every(Seconds interval, Callback callback) const;

    /// After the update hooks, from the next frame on.
    Subscription EveryFrame(Callback callback) const;
    /// After the late hooks.
    Subscription EveryLateFrame(Callback callback) const;
    /// After the step hooks, before the bodies move.
    Subscription EveryPhysicsStep(Callback callback) const;
    /// Once, after the frame is drawn.
    Subscription AtEndOfFrame(Callback callback) const;

    /// Makes a callback that someone else will store do nothing once this owner is gone.
    template <class F>
    auto WhileAlive(F callback) const {
        return [life = Life(), callback = std::move(callback)](auto&&... args) {
            if (life->Holder)
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    std::shared_ptr<const Lifetime> Life() const { return _life; }

protected:
    /// Empties every Ref and ends every callback ahead of the destructor.
    void EndLifetime() { _life->Holder = nullptr; }

private:
    std::shared_ptr<Lifetime> _life;
};

} // namespace Halvik::Engine

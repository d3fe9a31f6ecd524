/*
 * Makes streams of numbers that advance with game time. Tween hands each observer to
 * TweenEveryCycleCore, whose update callback carries its own elapsed time, so runs do not disturb
 * one another. Tween01 and PingPong01 are built from Tween and can repeat.
 */
#include "foundation/easing/custom_observable.h"

#include "engine/reactive/scheduler.h"
#include "engine/runtime_local.h"
#include "engine/time/time.h"

namespace Halvik::Utils::CustomObservable {
namespace {

/// The observer doubles as the cancellation token.
template <class T>
void TweenEveryCycleCore(Observer<T> observer, T from, T to, Seconds seconds, std::function<T(float)> lerpFunc) {
    observer.Follow(RuntimeLocal<Scheduler>().Update, [=, started = false, elapsed = Seconds::zero()]() mutable {
        const bool isFirstStep = !std::exchange(started, true);
        if (!isFirstStep)
            elapsed += Seconds(Time::Delta());

        // Tested before the division, so a duration of zero sends only `to` and completes in the
        // first step. An overshoot also ends on `to`, not on the curve's value.
        if (elapsed >= seconds) {
            observer.OnNext(to);
            observer.OnCompleted();
            return false;
        }
        observer.OnNext(isFirstStep ? from : lerpFunc(static_cast<float>(elapsed / seconds)));
        return true;
    });
}

} // namespace

Observable<float> Tween(float from, float to, Seconds seconds, Curve lerpFunc) {
    if (!lerpFunc)
        lerpFunc = [from, span = to - from](float progress) { return from + span * progress; };
    return Observable<float>(
        [=](Observer<float> observer) { TweenEveryCycleCore(std::move(observer), from, to, seconds, lerpFunc); });
}

Observable<float> Tween01(Curve lerpFunc, bool loop) {
    const auto once = Tween(0, 1, 1s, std::move(lerpFunc));
    return loop ? once.Repeat() : once;
}

Observable<float> PingPong01(Curve lerpFunc, bool loop) {
    // The curve gets progress from 0 to 1 and its output is sent unchanged, so it must itself fall
    // from 1 to 0 for a smooth return.
    const auto once = Tween(0, 1, 0.5s).Then(Tween(1, 0, 0.5s, std::move(lerpFunc)));
    return loop ? once.Repeat() : once;
}

} // namespace Halvik::Utils::CustomObservable

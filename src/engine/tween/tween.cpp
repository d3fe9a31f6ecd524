/*
 * Runs tweens from a list that belongs to the runtime. An advance adds time to the live ones, and
 * Seek turns that time into eased progress, applies it, passes it on to the parts of a sequence
 * and completes the tween at its end. Handles hold weak references, so they can outlive their
 * tween. Appending a tween to a sequence takes it off the list, and from then on the sequence's
 * Seek drives it.
 */
#include "engine/tween/tween.h"

#include "engine/runtime_local.h"
#include "engine/time/time.h"

#include <utility>

namespace Halvik::Engine {

struct Detail::TweenState : Connection {
    /// One entry of a sequence, and when it starts.
    struct Part {
        // Includes the part's own delay, so the part is sought with time that counts from after
        // it.
        double Start;
        std::shared_ptr<TweenState> State;
    };

    // One lap in seconds, without the delay or further loops. For a sequence, the sum of what was
    // appended.
    double Duration = 0;
    std::function<void(float)> Apply{};
    Callback Begin{};
    Callback Completed{};
    std::vector<Part> Parts{};
    Ease Curve = Ease::OutQuad;
    double Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    bool Manual = false;
    double Elapsed = 0;

    /// Shows the state at that time after the delay, and completes the tween when that is its end.
    void Seek(double time);
};

namespace {

using State = Detail::TweenState;

/// Frames that add up to a tween's duration must complete it, however they were rounded.
constexpr double RoundingSlack = 1e-6;

struct RunningTweens {
    std::vector<std::shared_ptr<State>> All;
};

std::vector<std::shared_ptr<State>>& Running() {
    return RuntimeLocal<RunningTweens>().All;
}

void AdvanceAll(float delta, bool manual) {
    // Ended tweens stay listed until the next advance, so callbacks can end them without
    // disturbing a loop over the list.
    std::erase_if(Running(), [](const auto& tween) { return !tween->IsLive(); });
    // A copy: callbacks may start tweens and put them into sequences.
    for (const auto& tween : std::vector(Running())) {
        // Checked again, because a callback earlier in this pass may have ended it.
        if (!tween->IsLive() || tween->Manual != manual)
            continue;
        tween->Elapsed += delta;
        if (tween->Elapsed >= tween->Delay)
            tween->Seek(tween->Elapsed - tween->Delay);
    }
}

template <class F>
void Change(const std::weak_ptr<State>& state, F change) {
    if (const auto tween = state.lock())
        change(*tween);
}

} // namespace

void State::Seek(double time) {
    const bool done = Duration <= 0 || (Loops != Tween::Forever && time >= Duration * Loops - RoundingSlack);
    // Three loops of 2 seconds at time 5 give 2.5 laps: lap 2, halfway through. At the end, the
    // last lap counts as full instead of a new one as empty.
    const double laps = done ? Loops : time / Duration;
    const double lap = done ? laps - 1 : std::floor(laps);
    // Laps count from 0 and the odd ones run back, so a yoyo of two loops ends where it began.
    const bool backwards = Looping == LoopType::Yoyo && std::fmod(lap, 2) == 1;
    const float progress = Evaluate(Curve, static_cast<float>(backwards ? 1 - (laps - lap) : laps - lap));

    try {
        // Taken out before the call, so it runs once however many laps follow, and ahead of the
        // first Apply.
        if (Begin)
            std::exchange(Begin, {})();
        if (Apply)
            Apply(progress);
    } catch (const std::exception& error) {
        // An exception ends the tween without completing it, and its parts are not sought.
        Cancelled = true;
        ReportException(*Life, error);
    }

    const double position = done ? Duration : progress * Duration;
    // A copy, since a part's callbacks may append to this sequence. They may also end the sequence
    // or other parts, hence the checks for each one.
    for (const Part& part : std::vector(Parts)) {
        if (IsLive() && part.State->IsLive() && position >= part.Start)
            part.State->Seek(position - part.Start);
    }

    if (done && IsLive()) {
        // Set before the callback, which therefore finds the tween already over.
        Cancelled = true;
        if (Completed)
            Guarded(*Life, Completed);
    }
}

Tween::Tween(const Owner& target, Seconds duration, std::function<void(float)> apply, Callback begin) {
    // Listed at once, so it runs without a separate start.
    _state = Running().emplace_back(
        std::make_shared<State>(State{{target.Life()}, duration.count(), std::move(apply), std::move(begin)}));
}

Tween Tween::SetEase(Ease ease) const {
    Change(_state, [&](State& tween) { tween.Curve = ease; });
    return *this;
}

Tween Tween::SetDelay(Seconds delay) const {
    Change(_state, [&](State& tween) { tween.Delay = delay.count(); });
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    Change(_state, [&](State& tween) {
        tween.Loops = loops;
        tween.Looping = type;
    });
    return *this;
}

Tween Tween::SetManualUpdate() const {
    Change(_state, [](State& tween) { tween.Manual = true; });
    return *this;
}

Tween Tween::OnComplete(const Owner& owner, Callback callback) const {
    Change(_state, [&](State& tween) {
        // The callback depends on its own owner, who need not be the tween's target. A later call
        // replaces it, and a null one removes it.
        tween.Completed = callback ? Callback(owner.WhileAlive(std::move(callback))) : nullptr;
    });
    return *this;
}

void Tween::Kill() const {
    Subscription(_state).Cancel();
}

bool Tween::IsActive() const {
    return Subscription(_state).IsActive();
}

Sequence::Sequence(const Owner& owner) : Tween(owner, 0s, nullptr) {
    // Keeps the parts at an even pace, where the default curve would rush the first ones and slow
    // the last.
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    if (const auto part = tween._state.lock()) {
        // Left in the list, the part would be advanced twice, by itself and by the sequence.
        std::erase(Running(), part);
        Change(_state, [&](State& sequence) {
            // Appended to 1 second, a part with a delay of 0.5 and two loops of 1 second starts at
            // 1.5 and ends the sequence at 3.5. These values are read now, so they must be set
            // before appending.
            sequence.Parts.push_back({sequence.Duration + part->Delay, part});
            sequence.Duration += part->Delay + part->Duration * part->Loops;
        });
    }
    return *this;
}

Sequence Sequence::AppendInterval(Seconds interval) const {
    Change(_state, [&](State& sequence) { sequence.Duration += interval.count(); });
    return *this;
}

Tween Tweens::Move(SceneObject& object, Vector3 to, Seconds duration) {
    return To(
        object, [&object] { return object.Position(); }, [&object](Vector3 v) { object.SetPosition(v); }, to, duration);
}

Tween Tweens::LocalMove(SceneObject& object, Vector3 to, Seconds duration) {
    return To(
        object, [&object] { return object.LocalPosition(); }, [&object](Vector3 v) { object.SetLocalPosition(v); }, to,
        duration);
}

Tween Tweens::Scale(SceneObject& object, Vector3 to, Seconds duration) {
    return To(
        object, [&object] { return object.LocalScale(); }, [&object](Vector3 v) { object.SetLocalScale(v); }, to,
        duration);
}

Tween Tweens::ScaleFrom(SceneObject& object, Vector3 from, Seconds duration) {
    // The scale at the time of this call is the goal, so the object should already have its final
    // size.
    return FromTo(
        object, [&object](Vector3 v) { object.SetLocalScale(v); }, from, object.LocalScale(), duration);
}

void Tweens::Kill(const Owner& target) {
    for (const auto& tween : Running()) {
        if (tween->Life->Holder == &target)
            tween->Cancelled = true;
    }
}

void Tweens::AdvanceManual(float delta) {
    AdvanceAll(delta, true);
}

void Tweens::Advance() {
    // Uses scaled time, so these tweens stand still while the time scale is 0.
    AdvanceAll(Time::Delta(), false);
}

} // namespace Halvik::Engine

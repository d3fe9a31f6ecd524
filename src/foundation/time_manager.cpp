/*
 * Combines all time handles into one time scale and writes it, with the physics step, to the
 * engine. The static functions add a handle to the multiplier or override list, and a late-frame
 * callback recalculates the scale while either list holds one. Each handle computes its own easing
 * from real time, and once its ease-out ends it asks the manager to drop it.
 */
#include "foundation/time_manager.h"

#include "engine/math/scalar.h"
#include "engine/runtime_local.h"
#include "engine/time/time.h"

#include <algorithm>
#include <optional>

namespace Halvik::Utils {
namespace {

float ProgressSince(Seconds start, Seconds length) {
    // A length of zero counts as finished, which also avoids dividing by zero. An ease of 2 s that
    // began 0.5 s ago gives 0.25.
    return length > Seconds::zero() ? Clamp01(static_cast<float>((Time::RealNow() - start) / length)) : 1;
}

} // namespace

class TimeManager::TimeHandle : public virtual ITimeHandle, public std::enable_shared_from_this<TimeHandle> {
public:
    using Removal = std::function<void(const std::shared_ptr<ITimeHandle>&)>;

    TimeHandle(float multiplier, Seconds easeIn, Removal remove)
        : _multiplier(multiplier), _easeIn(easeIn), _remove(std::move(remove)) {}

    float EasedValue(float base) override {
        if (!_removedTime) {
            const float t = ProgressSince(_startedTime, _easeIn);
            // With base 1 and multiplier 0.5, a quarter of the ease-in gives 0.875.
            return t < 1 ? Lerp(base, _multiplier, t) : _multiplier;
        }
        const float t = ProgressSince(*_removedTime, _easeOut);
        if (t < 1)
            return Lerp(_multiplier, base, t);
        // Needs the handle to be owned by a shared_ptr, as Add arranges.
        _remove(shared_from_this());
        return base;
    }

    void Dispose(Seconds ease) override {
        _removedTime = Time::RealNow();
        _easeOut = ease;
    }

protected:
    float _multiplier;

private:
    Seconds _startedTime = Time::RealNow();
    Seconds _easeIn;
    std::optional<Seconds> _removedTime;
    Seconds _easeOut{};
    Removal _remove;
};

class TimeManager::ActiveTimeHandle final : public TimeHandle, public IActiveTimeHandle {
public:
    using TimeHandle::TimeHandle;

    void SetModifier(float modifier) override { _multiplier = modifier; }
};

// Keeps the unscaled step, so that each recalculation starts from it instead of compounding the
// previous result.
TimeManager::TimeManager() : _fixedTimeStep(Time::FixedStep()) {}

TimeManager& TimeManager::Instance() {
    return RuntimeLocal<TimeManager>();
}

std::shared_ptr<ITimeHandle> TimeManager::ModifyTime(float multiplier, Seconds ease) {
    return Instance().Add<TimeHandle>(Instance()._handles, multiplier, ease);
}

std::shared_ptr<ITimeHandle> TimeManager::OverrideTime(float timeScale, Seconds ease) {
    return Instance().Add<TimeHandle>(Instance()._overrideHandles, timeScale, ease);
}

std::shared_ptr<IActiveTimeHandle> TimeManager::ModifyTimeActiveHandle(float initialMultiplier, Seconds ease) {
    return Instance().Add<ActiveTimeHandle>(Instance()._handles, initialMultiplier, ease);
}

std::shared_ptr<IActiveTimeHandle> TimeManager::OverrideTimeActiveHandle(float initialTimeScale, Seconds ease) {
    return Instance().Add<ActiveTimeHandle>(Instance()._overrideHandles, initialTimeScale, ease);
}

std::shared_ptr<ITimeHandle> TimeManager::PauseGame(Seconds ease) {
    return OverrideTime(0, ease);
}

template <class Handle>
std::shared_ptr<Handle> TimeManager::Add(Handles& handles, float value, Seconds ease) {
    auto handle = std::make_shared<Handle>(
        value, ease, WhileAlive([this, &handles](const auto& finished) { Remove(handles, finished); }));
    handles.push_back(handle);
    ShouldCalculateTimeScale();
    return handle;
}

void TimeManager::Remove(Handles& handles, const std::shared_ptr<ITimeHandle>& handle) {
    // EasedValue asks for removal while RecalculateTimeScale is iterating over this list, so
    // erasing must wait until the end of the frame.
    AtEndOfFrame([this, &handles, handle] {
        std::erase(handles, handle);
        ShouldCalculateTimeScale();
    });
}

void TimeManager::ShouldCalculateTimeScale() {
    // Stopping here leaves the scale at 1, since a finished handle returned its base in the pass
    // that requested its removal.
    if (_handles.empty() && _overrideHandles.empty())
        _timeScaleApply.Cancel();
    else if (!_timeScaleApply.IsActive())
        _timeScaleApply = EveryLateFrame([this] { RecalculateTimeScale(); });
}

void TimeManager::RecalculateTimeScale() {
    float scale = 1;
    for (const auto& handle : _handles)
        scale *= handle->EasedValue(1);
    // Each override eases from the result so far: halfway into an override to 0, a scale of 0.5
    // becomes 0.25.
    for (const auto& handle : _overrideHandles)
        scale = handle->EasedValue(scale);
    // Slow motion shortens the step in proportion, while a scale above 1 keeps the original step.
    Time::SetFixedStep(_fixedTimeStep * std::min(scale, 1.0f));
    Time::SetScale(scale);
}

} // namespace Halvik::Utils
